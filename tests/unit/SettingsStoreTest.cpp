/*
 * Checks the integer and text value helpers against the in-memory registry and fake system that
 * SetUp installs for each test. A missing value reads as 99999 from the integer helper and as the
 * empty text from the text helper. A value of the other type fails the read: the integer helper
 * gives 99999 and the text helper gives "99999". A failed write raises RegistryWriteError naming
 * the value. While a FailedWritesSkipped object lives, writes report failure by returning false
 * instead, and only the first failure reaches its callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/FakeSystem.h"
#include "fakes/InMemoryRegistry.h"
#include "shell/SettingsStore.h"

namespace selvane {
namespace {

class SettingsStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::SetRegistry(&registry);
        platform::SetSystem(&system);
    }
    testing::InMemoryRegistry registry;
    testing::FakeSystem system;
};

TEST_F(SettingsStoreTest, MissingValuesReadAsTheFailedIntegerAndTheEmptyText) {
    EXPECT_EQ(RegReadInteger("software\\Selvane 1.0\\x", "SearchResults"), 99999);
    EXPECT_EQ(RegReadString("software\\Selvane 1.0\\x", "Time"), "");
}

TEST_F(SettingsStoreTest, ValuesOfTheOtherTypeFailTheRead) {
    RegWriteInteger("k", "Time", 5);
    RegWriteString("k", "SearchResults", "50");
    // A text read of an integer value gives the failed integer as text, not the empty text a
    // missing value gives.
    EXPECT_EQ(RegReadString("k", "Time"), "99999");
    EXPECT_EQ(RegReadInteger("k", "SearchResults"), 99999);
}

TEST_F(SettingsStoreTest, TextsRoundTripIncludingTheEmptyText) {
    RegWriteString("k", "Time", "&as_qdr=m2");
    RegWriteString("k", "Empty", "");
    EXPECT_EQ(RegReadString("k", "Time"), "&as_qdr=m2");
    EXPECT_EQ(RegReadString("k", "Empty"), "");
}

TEST_F(SettingsStoreTest, AFailedWriteRaisesTheErrorThatNamesTheValue) {
    // Denying "k" makes every write under that key fail in the fake registry.
    registry.deniedKeys.insert("k");
    try {
        RegWriteInteger("k", "InNewTab", 1);
        FAIL() << "no error";
    } catch (const RegistryWriteError& e) {
        EXPECT_STREQ(e.what(), "Failed to set data for value \"InNewTab\"");
        EXPECT_EQ(e.Reason(), "Access is denied.");
    }
    // The failed write stores nothing.
    EXPECT_FALSE(registry.Has("k", "InNewTab"));
}

TEST_F(SettingsStoreTest, WhileFailedWritesAreSkippedOnlyTheFirstIsReportedAndNothingRaises) {
    registry.deniedKeys.insert("k");
    std::vector<std::string> reported;
    {
        FailedWritesSkipped skipped([&](const RegistryWriteError& e) { reported.push_back(e.what()); });
        EXPECT_FALSE(RegWriteInteger("k", "InNewTab", 1));
        EXPECT_FALSE(RegWriteString("k", "Time", "all"));
        // Writes under a key that is not denied still succeed inside the skipping scope.
        EXPECT_TRUE(RegWriteInteger("other", "InNewTab", 1));
    }
    EXPECT_EQ(reported, std::vector<std::string>{"Failed to set data for value \"InNewTab\""});
    EXPECT_FALSE(registry.Has("k", "Time"));
    EXPECT_EQ(registry.Int("other", "InNewTab"), 1);
    // Once the skipping object is destroyed, a failed write raises again.
    EXPECT_THROW(RegWriteString("k", "Time", "all"), RegistryWriteError);  // skipped no longer
}

}  // namespace
}  // namespace selvane

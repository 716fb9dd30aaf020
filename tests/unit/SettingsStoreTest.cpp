#include <gtest/gtest.h>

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
    registry.deniedKeys.insert("k");
    try {
        RegWriteInteger("k", "InNewTab", 1);
        FAIL() << "no error";
    } catch (const RegistryWriteError& e) {
        EXPECT_STREQ(e.what(), "Failed to set data for value \"InNewTab\"");
    }
    EXPECT_FALSE(registry.Has("k", "InNewTab"));
}

}  // namespace
}  // namespace selvane

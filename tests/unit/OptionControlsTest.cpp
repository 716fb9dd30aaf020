/*
 * Tests the main window's option controls (date filter, mode, language, result spinner, Default,
 * hints and the alternative rows) by clicking them and checking both the stored settings and the
 * exact order of registry writes. Each test starts from a laid-out, shown window whose registry
 * has been swapped for a WriteLog wrapping the fixture's registry. Writes still reach the
 * fixture's registry, so the stored values and the log always agree. Log entries are compared as
 * whole vectors, so duplicates and order count. AlternativeRowsTest adds a check of which of two
 * group boxes fills a row of Panel1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/MainWindowFixture.h"
#include "shell/MainWindowDesign.h"

namespace selvane {
namespace {

// Forwards to the fixture's registry and logs every write as "name=value", in order.
class WriteLog : public platform::Registry {
  public:
    // Keeps only a reference, so the wrapped registry must outlive the log; here it is the
    // fixture's registry, built before the log member.
    explicit WriteLog(platform::Registry& inner) : inner_(inner) {}
    // Reads pass through unlogged, so entries holds writes only.
    platform::RegStatus Read(const std::string& key, const std::string& name, bool view64,
                             platform::RegValue& out) override {
        return inner_.Read(key, name, view64, out);
    }
    platform::RegWriteResult WriteDword(const std::string& key, const std::string& name,
                                        std::uint32_t value) override {
        // Logged before forwarding, so a write the inner registry refuses still shows in entries.
        entries.push_back(name + "=" + std::to_string(value));
        return inner_.WriteDword(key, name, value);
    }
    platform::RegWriteResult WriteString(const std::string& key, const std::string& name,
                                         const std::string& value) override {
        entries.push_back(name + "=" + value);
        return inner_.WriteString(key, name, value);
    }
    // Tests clear this between steps to check only the writes of the next click.
    std::vector<std::string> entries;

  private:
    platform::Registry& inner_;
};

class OptionControlsTest : public ::testing::Test, protected testing::MainWindowFixture {
  protected:
    void SetUp() override {
        StartAndLayOut();
        // Installed after StartAndLayOut, so the writes made while starting never reach entries
        // and each test's log begins empty.
        platform::SetRegistry(&log);
        form->Show();
    }

    // ASSERT_TRUE returns only from this helper on failure, so the calling test goes on after it.
    void Click(const std::string& name) { ASSERT_TRUE(ClickWithMouse(name)); }
    bool Checked(const std::string& name) const { return Ctl<ui::RadioButton>(name).Checked(); }
    // Reads the fixture's registry directly, so these checks add no entries.
    std::string Time() const { return registry.Text(Settings(), "Time"); }
    int Int(const std::string& name) const { return registry.Int(Settings(), name); }

    WriteLog log{registry};
};

using Writes = std::vector<std::string>;

TEST_F(OptionControlsTest, ADateMoveWritesTheLosersValueThenTheWinnersAndTheWinnerStays) {
    // The losing button's handler writes its own value first ("all" from RadioButton3), then the
    // winner writes; the last write is the one kept.
    Click("RadioButton5");  // "1 Week" while "All" is checked
    EXPECT_EQ(log.entries, (Writes{"Time=all", "Time=&as_qdr=w1"}));
    EXPECT_EQ(Time(), "&as_qdr=w1");
    EXPECT_FALSE(Checked("RadioButton3"));

    log.entries.clear();
    // A click on the checked button fires no change, so no write is made.
    Click("RadioButton5");  // already checked
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(OptionControlsTest, EveryDateButtonStoresItsOwnTimeFilter) {
    const struct {
        const char* button;
        const char* time;
    } cases[] = {
        {"RadioButton13", "&as_qdr=h"}, {"RadioButton4", "&as_qdr=d1"},  {"RadioButton5", "&as_qdr=w1"},
        {"RadioButton6", "&as_qdr=m1"}, {"RadioButton7", "&as_qdr=m2"},  {"RadioButton8", "&as_qdr=m3"},
        {"RadioButton9", "&as_qdr=y1"}, {"RadioButton10", "&as_qdr=y2"}, {"RadioButton26", "&as_qdr=y3"},
        {"RadioButton3", "all"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Click(c.button);
        EXPECT_EQ(Time(), c.time);
        // back() confirms that the clicked button's value is the last write, whatever the losing
        // button wrote before it.
        EXPECT_EQ(log.entries.back(), std::string("Time=") + c.time);
    }
}

TEST_F(OptionControlsTest, ClickingTheCheckedAllChangesNothing) {
    Click("RadioButton3");
    EXPECT_TRUE(log.entries.empty());
    EXPECT_TRUE(Checked("RadioButton3"));
}

TEST_F(OptionControlsTest, TheModeButtonsStoreDoTranslate) {
    Click("RadioButton2");
    // Each switch writes twice, the unchecked button's value then the checked one's; the second
    // write leaves 1 here and 0 after the next click.
    EXPECT_EQ(log.entries, (Writes{"DoTranslate=0", "DoTranslate=1"}));
    log.entries.clear();
    Click("RadioButton1");
    EXPECT_EQ(log.entries, (Writes{"DoTranslate=1", "DoTranslate=0"}));
}

TEST_F(OptionControlsTest, EachLanguageShowsItsSetAtTheTopLeftAndHidesTheOtherSeven) {
    const struct {
        const char* button;
        const char* set;
    } cases[] = {
        {"RadioButton16", "GroupBox5"},  {"RadioButton15", "GroupBox6"}, {"RadioButton17", "GroupBox7"},
        {"RadioButton18", "GroupBox8"},  {"RadioButton19", "GroupBox9"}, {"Rusian", "GroupBox10"},
        {"RadioButton20", "GroupBox11"}, {"RadioButton14", "GroupBox4"},
    };
    const char* sets[] = {"GroupBox4", "GroupBox5", "GroupBox6",  "GroupBox7",
                          "GroupBox8", "GroupBox9", "GroupBox10", "GroupBox11"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Click(c.button);
        for (const char* set : sets) EXPECT_EQ(Ctl(set).Visible(), std::string(set) == c.set) << set;
        EXPECT_EQ(Ctl(c.set).Left(), 0);
        EXPECT_EQ(Ctl(c.set).Top(), 0);
    }
}

TEST_F(OptionControlsTest, LeavingOrTakingEnglishWritesTranslateToUs) {
    Click("RadioButton16");  // "Dutch": the losing English handler writes it
    // Only the English button's handler writes: once when it loses (Dutch), never between two
    // other languages (French), and once more when it wins again.
    EXPECT_EQ(log.entries, (Writes{"TranslateTo=us"}));
    Click("RadioButton17");  // "French" from Dutch: nothing stored
    EXPECT_EQ(log.entries, (Writes{"TranslateTo=us"}));
    Click("RadioButton14");
    EXPECT_EQ(log.entries, (Writes{"TranslateTo=us", "TranslateTo=us"}));
}

TEST_F(OptionControlsTest, TheSpinnerShowsAndStoresItsPosition) {
    auto& upDown = Ctl<ui::UpDown>("UpDown1");
    upDown.ArrowClick(true);
    EXPECT_EQ(Ctl("Label1").Caption(), "110");
    EXPECT_EQ(log.entries, (Writes{"SearchResults=110"}));
    upDown.SetPosition(500);
    // With the position at 500, the up arrow does not move it, so the caption and the stored count
    // both stay 500.
    upDown.ArrowClick(true);  // held at the top of its range
    EXPECT_EQ(Ctl("Label1").Caption(), "500");
    EXPECT_EQ(Int("SearchResults"), 500);
}

TEST_F(OptionControlsTest, DefaultResetsTheCountAndInNewTabWhoseOwnHandlerWritesFirstWhenItWasChecked) {
    Ctl<ui::UpDown>("UpDown1").ArrowClick(true);
    Click("CheckBox1");
    EXPECT_EQ(log.entries, (Writes{"SearchResults=110", "InNewTab=1"}));

    log.entries.clear();
    Click("Button5");
    // Two InNewTab writes, because Default unchecks the box, which fires the box's own handler,
    // and Default also writes the value itself.
    EXPECT_EQ(log.entries, (Writes{"SearchResults=100", "InNewTab=0", "InNewTab=0"}));
    EXPECT_EQ(Ctl("Label1").Caption(), "100");
    EXPECT_EQ(Ctl<ui::UpDown>("UpDown1").Position(), 100);
    EXPECT_FALSE(Ctl<ui::CheckBox>("CheckBox1").Checked());

    log.entries.clear();
    Click("Button5");  // the box already unchecked: only Default writes it
    EXPECT_EQ(log.entries, (Writes{"SearchResults=100", "InNewTab=0"}));
}

TEST_F(OptionControlsTest, ShowHintSwitchesAllPicturesButTheDecorationAndImage196FollowsFromThenOn) {
    // Collects every picture of the design except Image199, whose hint state is only compared
    // before and after.
    auto pictures = [] {
        std::vector<std::string> names;
        for (const design::DesignRow& row : design::MainWindowDesign())
            if (row.kind == design::Kind::Image && std::string(row.name) != "Image199")
                names.push_back(row.name);
        return names;
    }();
    // At start the Bing gifs picture keeps its hint off although "ShowHint" is on.
    EXPECT_TRUE(Ctl<ui::CheckBox>("CheckBox2").Checked());
    EXPECT_FALSE(Ctl("Image196").ShowHint());
    EXPECT_TRUE(Ctl("Image195").ShowHint());
    // Captured so the test can show that neither toggle changes it.
    const bool decoration = Ctl("Image199").ShowHint();

    Click("CheckBox2");
    EXPECT_EQ(log.entries, (Writes{"ShowHint=0"}));
    for (const auto& name : pictures) EXPECT_FALSE(Ctl(name).ShowHint()) << name;
    Click("CheckBox2");
    EXPECT_EQ(Int("ShowHint"), 1);
    for (const auto& name : pictures) EXPECT_TRUE(Ctl(name).ShowHint()) << name;
    EXPECT_EQ(Ctl("Image199").ShowHint(), decoration);
}

TEST_F(OptionControlsTest, TheSecondBrowserBoxStoresNothing) {
    Click("CheckBox3");
    EXPECT_TRUE(Ctl<ui::CheckBox>("CheckBox3").Checked());
    EXPECT_TRUE(log.entries.empty());
}

// A fast second click on a box, the spinner or a button is a click again, as on any
// Windows control: the user who double clicks "In New Tab" sees it toggled twice.
TEST_F(OptionControlsTest, AFastSecondClickOnAnOptionControlIsASecondClick) {
    const auto doubleClick = [&](const std::string& name) {
        const ui::Control& c = Ctl(name);
        // A quarter of the height down puts the point on UpDown1's upper arrow; the point is in
        // form client coordinates.
        const ui::Point p{c.FormOrigin().x + c.Width() / 2, c.FormOrigin().y + c.Height() / 4};
        // No buttons held, and the true on the second press marks it as a double click.
        form->Mouse().ButtonDown(p, ui::MouseButton::Left, false, {});
        form->Mouse().ButtonUp(p, ui::MouseButton::Left, {});
        form->Mouse().ButtonDown(p, ui::MouseButton::Left, true, {});  // marked as a double click
        form->Mouse().ButtonUp(p, ui::MouseButton::Left, {});
    };
    doubleClick("CheckBox1");
    doubleClick("UpDown1");  // its upper arrow
    doubleClick("Button10");
    // Each control reacts to both presses: the box goes 1 then 0, the spinner 110 then 120, and
    // Button10 writes buttonset1 1 then 0.
    EXPECT_EQ(log.entries, (Writes{"InNewTab=1", "InNewTab=0", "SearchResults=110", "SearchResults=120",
                                   "buttonset1=1", "buttonset1=0"}));
}

// The pair of group boxes that share one row: the one expected visible and the one expected
// hidden.
struct RowState {
    const char* shown;
    const char* hidden;
};

class AlternativeRowsTest : public OptionControlsTest {
  protected:
    void ExpectRow(RowState row, int top) {
        EXPECT_TRUE(Ctl(row.shown).Visible()) << row.shown;
        EXPECT_FALSE(Ctl(row.hidden).Visible()) << row.hidden;
        EXPECT_EQ(Ctl(row.shown).Left(), 0);
        EXPECT_EQ(Ctl(row.shown).Top(), top);
        // Beneath its siblings: the first windowed child of Panel1.
        for (ui::Control* c : Ctl("Panel1").Children())
            if (c->IsWindowed()) {
                EXPECT_EQ(c, &Ctl(row.shown));
                break;
            }
    }
};

TEST_F(AlternativeRowsTest, Button10PressedThreeTimesAlternatesMixAndEncyclopediaAndEndsWithTheFlagSet) {
    // Starting from GroupBox24 shown, each press swaps the pair, so three presses end on
    // GroupBox27.
    const RowState expected[] = {
        {"GroupBox27", "GroupBox24"}, {"GroupBox24", "GroupBox27"}, {"GroupBox27", "GroupBox24"}};
    for (const RowState& row : expected) {
        Click("Button10");
        ExpectRow(row, 315);
    }
    EXPECT_EQ(log.entries, (Writes{"buttonset1=1", "buttonset1=0", "buttonset1=1"}));
    EXPECT_EQ(Int("buttonset1"), 1);
}

TEST_F(AlternativeRowsTest, Button11TogglesSoftwareAndImagesFromTheStoredFlag) {
    // With the stored flag 1, the first click writes 0 and shows GroupBox26; the toggle follows
    // the stored value, not the row on screen.
    RegWriteInteger(Settings(), "buttonset2", 1);
    Click("Button11");
    ExpectRow({"GroupBox26", "GroupBox28"}, 376);
    EXPECT_EQ(Int("buttonset2"), 0);
    Click("Button11");
    ExpectRow({"GroupBox28", "GroupBox26"}, 376);
    EXPECT_EQ(Int("buttonset2"), 1);
}

TEST_F(AlternativeRowsTest, AFailedWriteIsReportedAndLeavesTheRowsAsTheyWere) {
    const bool encyclopedia = Ctl("GroupBox24").Visible(), mix = Ctl("GroupBox27").Visible();
    // The fake registry keys its denied set by the lowercased key name; after this, every write to
    // the settings key fails.
    registry.deniedKeys.insert(testing::InMemoryRegistry::Lower(Settings()));
    Click("Button10");
    // The failure is reported exactly once through the backing, and the visibility of both boxes
    // is left as it was.
    EXPECT_EQ(backing.errors.size(), 1u);
    EXPECT_EQ(Ctl("GroupBox24").Visible(), encyclopedia);
    EXPECT_EQ(Ctl("GroupBox27").Visible(), mix);
}

}  // namespace
}  // namespace selvane

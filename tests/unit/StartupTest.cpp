/*
 * Starts the main window through MainWindowFixture against its in-memory registry, fake system and
 * desktop. Start runs the start alone, StartAndLayOut adds the layout step, and LayOut runs only
 * the layout step. Stored values persist in the fixture's registry between starts, so each test
 * clears it or seeds an earlier run first. The tests cover first-run defaults and the pages
 * opened, how stored options are restored into controls and their change handlers, and the day
 * counter. They also cover unreadable and unwritable values, how the executable's name keys the
 * settings, and the icon window's placement, including rounding halves to even and screen sizes
 * near the int limits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "fakes/MainWindowFixture.h"
#include "shell/AddressFromNumberLists.h"
#include "shell/ExePath.h"

namespace selvane {
namespace {

using testing::MainWindowFixture;

// The settings key is the product key joined with the executable's base name;
// TheExecutableNameKeysTheSettings shows how that base name is cut.
const std::string kKey = "software\\Selvane 1.0\\Selvane";  // FakeSystem's C:\Tools\Selvane.exe
const std::string kProduct = "software\\Selvane 1.0";

class StartupTest : public ::testing::Test, protected MainWindowFixture {
  protected:
    bool Checked(const std::string& radio) const { return Ctl<ui::RadioButton>(radio).Checked(); }
    // A machine where the program has run before today: its settings key holds the defaults.
    void SeedEarlierRun() {
        Start();
        // Clearing the record of opened pages and writes leaves only the stored values, so later
        // checks see just the next start's effects.
        system.opened.clear();
        registry.writes.clear();
        Stop();
    }
};

TEST_F(StartupTest, FirstStartWritesTheDefaultsInOrderAndOpensTheFirstRunPageOnce) {
    for (bool readmePresent : {false, true}) {
        SCOPED_TRACE(readmePresent ? "with 1-readme.txt" : "without 1-readme.txt");
        // Emptying the values makes each pass a first start, whether or not the readme file is
        // present.
        registry.values.clear();
        registry.writes.clear();
        system.opened.clear();
        system.files.clear();
        if (readmePresent) system.files.insert("1-readme.txt");
        Start();
        // The product-key values come first (screen size, date, day counter), then the
        // settings-key values; on a first start, nothing else is written.
        EXPECT_EQ(registry.writes,
                  (std::vector<std::string>{"ScreenWidth", "ScreenHeight", "date", "dateday", "datecount",
                                            "SearchResults", "InNewTab", "SettingsChanged", "Settings",
                                            "DoTranslate", "HidetoIcon", "Time", "ShowHint"}));
        EXPECT_EQ(registry.Int(kProduct, "ScreenWidth"), 1920);
        EXPECT_EQ(registry.Int(kProduct, "ScreenHeight"), 1080);
        EXPECT_EQ(registry.Int(kProduct, "datecount"), 1);
        // The date value holds the fake system's stamp for today, which the form also keeps as
        // TodayStamp.
        EXPECT_EQ(registry.Text(kProduct, "date"), "261215");
        EXPECT_EQ(registry.Text(kKey, "Time"), "all");
        std::vector<std::string> expected;
        if (readmePresent) expected.push_back("1-readme.txt");
        expected.push_back(AddressFromNumberLists(kFirstRunPage));  // and not the periodic page
        EXPECT_EQ(system.opened, expected);
        // The first-start size 663 x 657 goes with the default Settings value of 1; a stored 0
        // gives the narrow width 312 in SecondStartRestoresTheStoredOptionsAndOpensNothing.
        EXPECT_EQ(form->Width(), 663);
        EXPECT_EQ(form->Height(), 657);
        EXPECT_TRUE(form->CheckBox2->Checked());
        // The default Time "all" checks RadioButton3.
        EXPECT_TRUE(Checked("RadioButton3"));
        EXPECT_EQ(form->TodayStamp, "261215");
        EXPECT_TRUE(backing.errors.empty());
    }
}

TEST_F(StartupTest, SecondStartRestoresTheStoredOptionsAndOpensNothing) {
    SeedEarlierRun();
    // Values written before Start are what the start reads back.
    RegWriteString(kKey, "Time", "&as_qdr=y3");
    RegWriteInteger(kKey, "Settings", 0);
    RegWriteInteger(kKey, "SearchResults", 250);
    RegWriteInteger(kKey, "InNewTab", 1);
    RegWriteInteger(kKey, "DoTranslate", 1);
    RegWriteInteger(kKey, "ShowHint", 0);
    Start();
    EXPECT_TRUE(system.opened.empty());
    EXPECT_TRUE(Checked("RadioButton26"));  // "3 Years"
    EXPECT_FALSE(Checked("RadioButton3"));
    EXPECT_EQ(form->Width(), 312);
    EXPECT_EQ(form->MainWidth, 312);
    // The stored SearchResults 250 is within the spinner's range, so both the spinner and the
    // label show it.
    EXPECT_EQ(form->UpDown1->Position(), 250);
    EXPECT_EQ(form->Label1->Caption(), "250");
    EXPECT_TRUE(form->CheckBox1->Checked());
    // With DoTranslate 1, the second button is checked and the first is cleared.
    EXPECT_TRUE(form->RadioButton2->Checked());
    EXPECT_FALSE(form->RadioButton1->Checked());
    EXPECT_FALSE(form->CheckBox2->Checked());
    EXPECT_FALSE(Ctl("Image1").ShowHint());
    EXPECT_FALSE(Ctl("Image14").ShowHint());
    EXPECT_FALSE(Ctl("Image31").ShowHint());
    EXPECT_FALSE(Ctl("Image148").ShowHint());  // unchecking the box ran its handler over all pictures
}

TEST_F(StartupTest, RestoredControlsRunTheirChangeHandlers) {
    SeedEarlierRun();
    RegWriteString(kKey, "Time", "&as_qdr=w1");
    RegWriteInteger(kKey, "InNewTab", 1);
    Start();
    std::vector<std::string> changes;
    for (const char* name : {"RadioButton5", "RadioButton3", "CheckBox1"})
        Ctl(name).OnChange = [&changes](ui::Control& c) { changes.push_back(c.Name()); };
    // Back to the design state, then the creation handler's restore once more.
    Ctl<ui::RadioButton>("RadioButton3").SetChecked(true);
    form->CheckBox1->SetChecked(false);
    changes.clear();
    // Calling the creation handler directly restores the options a second time. RadioButton3's
    // change is reported before RadioButton5's, then CheckBox1 follows from InNewTab 1.
    form->FormCreate(*form);
    EXPECT_EQ(changes, (std::vector<std::string>{"RadioButton3", "RadioButton5", "CheckBox1"}));
    EXPECT_TRUE(Checked("RadioButton5"));
    EXPECT_TRUE(form->CheckBox1->Checked());

    // Controls already in the stored state run nothing.
    changes.clear();
    // The handlers run only when a control's state actually changes.
    form->FormCreate(*form);
    EXPECT_TRUE(changes.empty());
}

TEST_F(StartupTest, ATimeThatMatchesNoButtonLeavesAllChecked) {
    SeedEarlierRun();
    // This Time value matches no radio button, so the default button stays checked and the stored
    // text is not rewritten.
    RegWriteString(kKey, "Time", "&as_qdr=x9");
    Start();
    EXPECT_TRUE(Checked("RadioButton3"));
    EXPECT_EQ(registry.Text(kKey, "Time"), "&as_qdr=x9");
}

TEST_F(StartupTest, DayCounterAbove30OpensThePeriodicPageAndResetsIt) {
    SeedEarlierRun();  // today's date is stored: the counter is not counted again
    for (bool unreadable : {false, true}) {
        SCOPED_TRACE(unreadable ? "unreadable" : "31");
        // Text under datecount fails the integer read, and that failure is treated like a counter
        // above 30.
        if (unreadable)
            RegWriteString(kProduct, "datecount", "x");
        else
            RegWriteInteger(kProduct, "datecount", 31);
        system.opened.clear();
        Start();
        EXPECT_EQ(system.opened, std::vector<std::string>{AddressFromNumberLists(kPeriodicPage)});
        // Opening the periodic page stores the counter as 1 again.
        EXPECT_EQ(registry.Int(kProduct, "datecount"), 1);
    }
}

TEST_F(StartupTest, UnreadableValuesTakeTheFailurePaths) {
    SeedEarlierRun();
    // Text under these integer values makes each read return 99999.
    for (const char* name : {"Settings", "ShowHint", "DoTranslate", "SearchResults"})
        RegWriteString(kKey, name, "not a number");
    Start();
    EXPECT_TRUE(system.opened.empty());
    // A failed Settings read gives the narrow width, as a stored 0 does.
    EXPECT_EQ(form->Width(), 312);
    EXPECT_FALSE(form->CheckBox2->Checked());
    EXPECT_FALSE(Ctl("Image1").ShowHint());
    EXPECT_TRUE(form->RadioButton2->Checked());
    // The label shows the failed read's 99999 as it is.
    EXPECT_EQ(form->Label1->Caption(), "99999");
    EXPECT_EQ(form->UpDown1->Position(), 500);  // the spinner keeps to its range
    EXPECT_TRUE(backing.errors.empty());

    // An unreadable "SettingsChanged" is a first run again.
    RegWriteString(kKey, "SettingsChanged", "1");
    system.opened.clear();
    Start();
    EXPECT_EQ(system.opened, std::vector<std::string>{AddressFromNumberLists(kFirstRunPage)});
    // The first-run path writes SettingsChanged and Settings back as integers.
    EXPECT_EQ(registry.Int(kKey, "SettingsChanged"), 1);
    EXPECT_EQ(registry.Int(kKey, "Settings"), 1);
}

// A profile whose keys can be read but take no values: one error box says so, and the start goes on as a
// first start does, storing nothing; a write after the start fails with the standard error box.
TEST_F(StartupTest, KeysThatCannotBeWrittenAreReportedOnceAndTheStartGoesOn) {
    // Each case lists the keys whose writes fail and the first value whose write fails.
    struct Case {
        const char* denied;
        std::vector<std::string> deniedKeys;
        const char* firstFailure;
    };
    // Writes follow the first-start order. With only the settings key denied, the product-key
    // values succeed and SearchResults fails first; with both keys denied, ScreenWidth, the first
    // write, fails.
    const Case cases[] = {
        {"the settings key", {kKey}, "SearchResults"},
        {"the product key and the settings key", {kProduct, kKey}, "ScreenWidth"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.denied);
        registry.values.clear();
        registry.writes.clear();
        backing.errors.clear();
        system.opened.clear();
        system.files = {"1-readme.txt"};
        registry.deniedKeys.clear();
        for (const std::string& key : c.deniedKeys)
            registry.deniedKeys.insert(testing::InMemoryRegistry::Lower(key));
        // A height of 1081 gives the icon top 1081 / 2 - 32 = 508.5, which rounds to 508.
        system.screenHeight = 1081;
        StartAndLayOut();

        // Every write in the start fails, yet only one error box appears.
        ASSERT_EQ(backing.errors.size(), 1u);
        EXPECT_NE(backing.errors[0].find("cannot save its settings"), std::string::npos) << backing.errors[0];
        // The box quotes the first failed write together with the reason the registry gave.
        EXPECT_NE(backing.errors[0].find("Failed to set data for value \"" + std::string(c.firstFailure) +
                                         "\": Access is denied.\n"),
                  std::string::npos)
            << backing.errors[0];
        // No SettingsChanged is stored, so a later start would again be a first start.
        for (const std::string& key : c.deniedKeys) EXPECT_FALSE(registry.Has(key, "SettingsChanged"));
        // The first-run pages, and not the periodic page for a day counter that could not be stored.
        EXPECT_EQ(system.opened,
                  (std::vector<std::string>{"1-readme.txt", AddressFromNumberLists(kFirstRunPage)}));
        // Sized, hinted and laid out as any first start.
        EXPECT_EQ(form->Width(), 663);
        EXPECT_EQ(form->Height(), 657);
        EXPECT_TRUE(form->CheckBox2->Checked());
        EXPECT_TRUE(Ctl("Image1").ShowHint());
        EXPECT_EQ(form->placement, ui::Placement::Designed);
        EXPECT_EQ(form->Panel1->Height(), 440);
        EXPECT_EQ(form->GroupBox3->Top(), 427);
        EXPECT_TRUE(Ctl("GroupBox24").Visible());
        EXPECT_FALSE(Ctl("GroupBox27").Visible());
        EXPECT_EQ(icon->Left(), 1856);
        EXPECT_EQ(icon->Top(), 508);
        EXPECT_TRUE(form->Timer2.Enabled());

        // After the start an option that cannot be stored says so in the standard error box.
        backing.errors.clear();
        // Outside the start, CheckBox1's change writes InNewTab, and that failure reaches the
        // standard error box unchanged.
        ui::Dispatch([&] { form->CheckBox1->SetChecked(true); });
        EXPECT_EQ(backing.errors, std::vector<std::string>{"Failed to set data for value \"InNewTab\""});
    }
}

// The folder runs through the last backslash. The base name is the file name with its last four
// characters dropped, whatever they are. So "abcd" and "abc" give the empty text, and
// "ab\xC3\xBC\xC3\x9F" "e", five characters, gives "a".
TEST(ExePath, SplitsFolderAndBaseName) {
    struct Case {
        const char* path;
        const char* folder;
        const char* baseName;
    };
    const Case cases[] = {
        {"C:\\Tools\\Finder.exe", "C:\\Tools\\", "Finder"},
        {"C:\\a.exe", "C:\\", "a"},
        {"C:\\x\\abcd", "C:\\x\\", ""},
        {"C:\\x\\abc", "C:\\x\\", ""},
        {"Selvane.exe", "", "Selvane"},
        {"C:\\x\\", "C:\\x\\", ""},
        {"C:\\Pr\xC3\xBC"
         "fer\\Gr\xC3\xBC\xC3\x9F"
         "e.exe",
         "C:\\Pr\xC3\xBC"
         "fer\\",
         "Gr\xC3\xBC\xC3\x9F"
         "e"},
        {"C:\\x\\ab\xC3\xBC\xC3\x9F"
         "e",
         "C:\\x\\", "a"},  // four characters, six bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Each case is checked on its own under its path as the trace.
        const ExePathParts parts = SplitExePath(c.path);
        EXPECT_EQ(parts.folder, c.folder);
        EXPECT_EQ(parts.baseName, c.baseName);
    }
}

TEST_F(StartupTest, TheExecutableNameKeysTheSettings) {
    // A four-character file name leaves an empty base name, so the settings go under the product
    // key plus a trailing backslash.
    system.exePath = "C:\\Tools\\abcd";
    Start();
    EXPECT_EQ(form->Edit1->Text(), "C:\\Tools\\abcd");
    EXPECT_EQ(form->Edit2->Text(), "C:\\Tools\\");
    EXPECT_EQ(form->Edit3->Text(), "");
    // The key is the product key joined with the empty base name.
    EXPECT_EQ(registry.Int(kProduct + "\\", "SettingsChanged"), 1);

    system.exePath = "D:\\a.exe";  // another name: a first run under its own key
    system.opened.clear();
    Start();
    EXPECT_EQ(form->Edit3->Text(), "a");
    EXPECT_EQ(registry.Int(kProduct + "\\a", "SettingsChanged"), 1);
    EXPECT_EQ(system.opened, std::vector<std::string>{AddressFromNumberLists(kFirstRunPage)});
}

TEST_F(StartupTest, LayoutStepPlacesTheIconWindowAndLaysOutTheColumn) {
    // A width of 1920 and a height of 1081 give a left of 1920 - 64 = 1856 and a top of 508.5,
    // which rounds to 508.
    system.screenHeight = 1081;
    system.cursor = {640, 480};
    StartAndLayOut();
    EXPECT_EQ(icon->Left(), 1856);
    EXPECT_EQ(icon->Top(), 508);  // 508.5 to the even neighbour
    EXPECT_EQ(form->CursorX, 640);
    EXPECT_EQ(form->CursorY, 480);
    // After the layout step the form keeps its designed placement, Timer1 is stopped, and the
    // auto-hide timer and Timer2 run.
    EXPECT_EQ(form->placement, ui::Placement::Designed);
    EXPECT_EQ(form->Panel1->Height(), 440);
    EXPECT_EQ(form->GroupBox3->Left(), 3);
    EXPECT_EQ(form->GroupBox3->Top(), 427);
    EXPECT_FALSE(form->Timer1.Enabled());
    EXPECT_TRUE(form->Timer_AutoHide.Enabled());
    EXPECT_TRUE(form->Timer2.Enabled());
}

TEST_F(StartupTest, IconTopRoundsHalvesToEven) {
    // The top is height / 2 - 32, rounded half to even. 1081 gives 508.5, which becomes 508; 1083
    // gives 509.5, which becomes 510; 1079 gives 507.5, which becomes 508; 767 gives 351.5, which
    // becomes 352.
    const std::pair<int, int> cases[] = {{1081, 508}, {1083, 510}, {1080, 508}, {1079, 508}, {767, 352}};
    for (auto [height, top] : cases) {
        SCOPED_TRACE(height);
        system.screenHeight = height;
        StartAndLayOut();
        EXPECT_EQ(form->IconTop, top);
        EXPECT_EQ(icon->Top(), top);
    }
}

TEST_F(StartupTest, AHandEditedScreenSizeNearTheIntLimitsPlacesTheIconWindowWithoutOverflow) {
    constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    const struct {
        int width, height;
        int left, top;
    } cases[] = {
        {kMin + 64, kMin, kMin, -1073741856},  // -2^31 / 2 - 32, exact
        {kMin + 63, 1080, kMin, 508},          // below the lowest left: kept at the limit
        {kMin, 1080, kMin, 508},
        {kMax, kMax, kMax - 64, 1073741792},  // 1073741791.5 to the even neighbour
        {0, -1, -64, -32},                    // -32.5 to the even neighbour
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        Start();
        // Writing the size after Start means only the layout step reads the hand-edited values.
        RegWriteInteger(kProduct, "ScreenWidth", c.width);
        RegWriteInteger(kProduct, "ScreenHeight", c.height);
        LayOut();
        // Left is width - 64, held at the int minimum when it would fall below it; top is height /
        // 2 - 32, rounded half to even, without overflowing.
        EXPECT_EQ(form->IconLeft, c.left);
        EXPECT_EQ(form->IconTop, c.top);
        EXPECT_EQ(icon->Left(), c.left);
        EXPECT_EQ(icon->Top(), c.top);
    }
}

// A stored 1 swaps which group of a pair is shown. A stored 0 (nothing written) or 2 shows the
// same group.
TEST_F(StartupTest, LayoutStepShowsOneRowOfEachPair) {
    // One alternative row of Panel1: its stored flag (0: not stored) and the group it then shows in its
    // place and the one it hides.
    struct Row {
        const char* flag;
        int stored;
        const char* shown;
        const char* hidden;
        int top;
    };
    const std::vector<std::vector<Row>> cases = {
        {{"buttonset1", 0, "GroupBox24", "GroupBox27", 315},
         {"buttonset2", 0, "GroupBox26", "GroupBox28", 376}},
        {{"buttonset1", 1, "GroupBox27", "GroupBox24", 315},
         {"buttonset2", 1, "GroupBox28", "GroupBox26", 376}},
        {{"buttonset1", 1, "GroupBox27", "GroupBox24", 315},
         {"buttonset2", 2, "GroupBox26", "GroupBox28", 376}},
    };
    for (const std::vector<Row>& rows : cases) {
        std::string shownRows;
        for (const Row& row : rows) shownRows += std::string(row.shown) + " ";
        SCOPED_TRACE(shownRows);
        // Each pass starts from an earlier run's defaults, and the values are cleared at its end.
        SeedEarlierRun();
        for (const Row& row : rows)
            if (row.stored) RegWriteInteger(kKey, row.flag, row.stored);
        StartAndLayOut();
        for (const Row& row : rows) {
            EXPECT_TRUE(Ctl(row.shown).Visible());
            EXPECT_FALSE(Ctl(row.hidden).Visible());
            EXPECT_EQ(Ctl(row.shown).Left(), 0);
            EXPECT_EQ(Ctl(row.shown).Top(), row.top);
        }
        // The shown rows lie beneath their windowed siblings (after the toolbar pictures), the row applied
        // last lowest.
        const auto& children = form->Panel1->Children();
        // Search from the first windowed child of Panel1.
        auto windowed =
            std::find_if(children.begin(), children.end(), [](auto* k) { return k->IsWindowed(); });
        // The rows are walked from last to first, so the row applied last must come first among
        // the windowed children.
        for (auto row = rows.rbegin(); row != rows.rend(); ++row, ++windowed) {
            ASSERT_NE(windowed, children.end());
            EXPECT_EQ((*windowed)->Name(), row->shown);
        }
        // Clearing the values makes the next pass's seeding a first run again.
        registry.values.clear();
    }
}

}  // namespace
}  // namespace selvane

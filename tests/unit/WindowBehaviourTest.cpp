// The main window's window behaviour: the global trigger, auto-hide with the icon window, the commands of
// the tray menu, the toolbar and the About window, dragging and the icon-size toggles.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "fakes/FakeDesktop.h"
#include "fakes/FakeSystem.h"
#include "fakes/InMemoryRegistry.h"
#include "shell/AddressFromNumberLists.h"
#include "shell/SettingsStore.h"
#include "shell/TForm1.h"
#include "shell/TForm2.h"
#include "shell/TForm3.h"
#include "ui/headless/HeadlessBacking.h"

namespace selvane {
namespace {

using ui::MouseButton;
using ui::ShiftState;

// Form peers whose native handle is the form itself, so a test can tell which window owned a shell call.
struct OwnerPeer : ui::FormPeer {
    // Keeps a reference to its form, so the peer must not outlive it; the form's own address then
    // serves as the native handle.
    explicit OwnerPeer(ui::Form& f) : form(f) {}
    void BoundsChanged() override {}
    void VisibleChanged() override {}
    void Invalidate() override {}
    void SetMouseCapture(bool) override {}
    // Returning the form's address makes the owner passed to ShellOpen directly comparable with
    // &form or &about, as the homepage test compares it.
    void* NativeHandle() override { return &form; }
    ui::Form& form;
};

// Installed before the forms are created, so each of the three fixture windows gets an OwnerPeer;
// the standalone trigger-name test uses the plain headless backing instead.
struct OwnerBacking : ui::HeadlessBacking {
    std::unique_ptr<ui::FormPeer> CreateFormPeer(ui::Form& form) override {
        return std::make_unique<OwnerPeer>(form);
    }
};

struct OwnerRecordingSystem : testing::FakeSystem {
    // Records the owner first, then forwards to FakeSystem, so the opened list is filled as well
    // as owners.
    void ShellOpen(void* owner, const std::string& target) override {
        owners.push_back(owner);
        FakeSystem::ShellOpen(owner, target);
    }
    std::vector<void*> owners;
};

// The key the window's settings live under; tests read it through Stored and erase or deny it
// through the registry fake's lowercased form of it.
const std::string kSettingsKey = "software\\Selvane 1.0\\Selvane";

// The three windows built from their designs as the main routine builds them, laid out, with the first-run
// settings stored, the screen 1920 by 1080 and the main window shown at (500, 100), 663 by 657. Not
// MainWindowFixture: the form peers here tell the windows apart, so that shell calls show their owner.
class WindowFixture : public ::testing::Test {
  protected:
    // The fakes and the backing are installed before any Create, so the forms use the in-memory
    // registry and get owner-revealing peers; each global form pointer is set before its window is
    // created.
    void SetUp() override {
        platform::SetRegistry(&registry);
        platform::SetSystem(&system);
        ui::SetBacking(&backing);
        Form1 = &form;
        form.Create();
        Form2 = &about;
        about.Create();
        Form3 = &icon;
        icon.Create();
        form.Timer1.Fire();
        form.SetBounds(500, 100, 663, 657);
        form.Show();
        // Cleared once setup is done, so checks such as "no registry writes" or the list of opened
        // addresses see only what the test itself caused.
        registry.writes.clear();
        system.opened.clear();
        system.owners.clear();
    }
    // Clears the global form pointers and the backing, which point at members of this fixture that
    // are destroyed only after TearDown returns.
    void TearDown() override {
        Form1 = nullptr;
        Form2 = nullptr;
        Form3 = nullptr;
        ui::SetBacking(nullptr);
    }

    ui::Control& Ctl(const std::string& name) { return *form.Find(name); }
    // Calls the handler directly with no modifier state and the coordinates as given, bypassing
    // the form's mouse routing.
    void Press(const std::string& name, MouseButton b, int x, int y) {
        Ctl(name).OnMouseDown(Ctl(name), b, {}, x, y);
    }
    void MoveHeld(const std::string& name, ShiftState held, int x, int y) {
        Ctl(name).OnMouseMove(Ctl(name), held, x, y);
    }
    // Double clicks and clicks run inside ui::Dispatch, while presses and moves call their
    // handlers directly.
    void DoubleClick(const std::string& name) {
        ui::Dispatch([&] { Ctl(name).OnDblClick(Ctl(name)); });
    }
    void Click(const std::string& name) {
        ui::Dispatch([&] { Ctl(name).OnClick(Ctl(name)); });
    }
    // Reads through the program's own RegReadInteger, so the test sees the stored value as the
    // program would read it.
    int Stored(const std::string& name) { return RegReadInteger(kSettingsKey, name); }
    ui::Point Position() const { return {form.Left(), form.Top()}; }
    ui::Point Size() const { return {form.Width(), form.Height()}; }
    // Changing the check box runs its change handler, so this stores "AutoHide" and, as the
    // auto-hide tests show, can collapse the window at once.
    void SetAutoHide(bool on) {
        ui::Dispatch([&] { form.CheckBox5->SetChecked(on); });
    }

    // Declared before the forms, so these fakes are destroyed after them; form is constructed from
    // desktop, which is declared before it.
    testing::InMemoryRegistry registry;
    OwnerRecordingSystem system;
    OwnerBacking backing;
    testing::FakeDesktop desktop;
    TForm1 form{desktop};
    TForm2 about;
    TForm3 icon;
};

// --- Global trigger -------------------------------------------------------------------------------

constexpr int kMiddle = 0x04, kCtrl = 0x11, kC = 0x43, kEsc = 0x1B;

using TriggerTest = WindowFixture;

// The window goes 10 pixels right of and below the sampled pointer; when fewer than 500 pixels
// remain between the pointer and ScreenHeight it is lifted to ScreenHeight - 750. For y = 700 on
// 1080, 380 remain, so the top is 330; for y = 580 exactly 500 remain and the top stays 590.
TEST_F(TriggerTest, ShowInputsPlaceTheWindowNextToTheLastSampledPointer) {
    struct Case {
        const char* what;
        std::vector<int> keys;
        int x, y, screenHeight;
        bool shown;
        ui::Point at;
    };
    const Case cases[] = {
        {"middle button", {kMiddle}, 100, 200, 1080, true, {110, 210}},
        {"Ctrl+C by the Wine key names' standard codes", {kCtrl, kC}, 100, 200, 1080, true, {110, 210}},
        {"380 pixels left below: lifted", {kMiddle}, 100, 700, 1080, true, {110, 330}},
        {"exactly 500 left below: not lifted", {kMiddle}, 100, 580, 1080, true, {110, 590}},
        {"screen height unreadable: never lifted", {kMiddle}, 100, 700, -1, true, {110, 710}},
        {"Ctrl alone", {kCtrl}, 100, 200, 1080, false, {}},
        {"C alone", {kC}, 100, 200, 1080, false, {}},
        {"no input", {}, 100, 200, 1080, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts hidden at (500, 100), so a case that shows nothing can be checked
        // against an unchanged position.
        form.Hide();
        form.SetLeft(500);
        form.SetTop(100);
        // A negative height in the table means the value is removed from the product key, so the
        // program finds nothing to read.
        if (c.screenHeight < 0)
            registry.values.erase({testing::InMemoryRegistry::Lower(kProductKey), "ScreenHeight"});
        else
            RegWriteInteger(kProductKey, "ScreenHeight", c.screenHeight);
        system.keysDown = {c.keys.begin(), c.keys.end()};
        form.CursorX = c.x;
        form.CursorY = c.y;
        system.cursor = {1, 1};  // the trigger uses the sample, never the live pointer
        // Timer2 is the tick that polls the keys; only the sampled CursorX and CursorY feed the
        // placement.
        form.Timer2.Fire();
        EXPECT_EQ(form.Visible(), c.shown);
        EXPECT_EQ(Position(), c.shown ? c.at : (ui::Point{500, 100}));
        // Checked in every case: showing moves the window but never resizes it.
        EXPECT_EQ(Size(), (ui::Point{663, 657}));
    }
    // No case holds Esc, so the loop never asks the program to quit.
    EXPECT_FALSE(backing.quitRequested);
}

// The same rule near the int limits: the lifted top ScreenHeight - 750 is clamped at INT_MIN and x
// + 10 at INT_MAX. Where ScreenHeight - y would overflow, as with kMax and y = -100 or 1080 and y
// = kMin, the window is not lifted, so (100, -100) gives (110, -90).
TEST_F(TriggerTest, AHandEditedScreenHeightNearTheIntLimitsPlacesTheWindowWithoutOverflow) {
    constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    struct Case {
        int x, y, screenHeight;
        ui::Point at;
    };
    const Case cases[] = {
        {100, 200, kMin + 750, {110, kMin}},  // the lowest top the Part's arithmetic reaches
        {100, 200, kMin + 749, {110, kMin}},  // below it: kept at the limit
        {100, 200, kMin, {110, kMin}},
        {100, -100, kMax, {110, -90}},  // a pointer left of or above the main screen: far from the bottom
        {100, 200, kMax, {110, 210}},
        {kMax - 5, kMax - 5, kMax, {kMax, kMax - 750}},  // the offset kept at the limit, then lifted
        {kMin, kMin, 1080, {kMin + 10, kMin + 10}},
    };
    // The window is not hidden between cases, so later cases also show that the trigger moves a
    // window already visible.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + " " + std::to_string(c.y) + " " + std::to_string(c.screenHeight));
        RegWriteInteger(kProductKey, "ScreenHeight", c.screenHeight);
        system.keysDown = {kMiddle};
        form.CursorX = c.x;
        form.CursorY = c.y;
        form.Timer2.Fire();
        EXPECT_EQ(Position(), c.at);
    }
}

// With the auto-hide box checked, the middle button and Ctrl+C together neither show nor move the
// window, yet the same tick with Esc added still asks to quit.
TEST_F(TriggerTest, WithAutoHideOnTheShowInputsDoNothingButEscStillCloses) {
    SetAutoHide(true);
    system.keysDown = {kMiddle, kCtrl, kC};
    form.Timer2.Fire();
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(Position(), (ui::Point{500, 100}));
    system.keysDown.insert(kEsc);
    form.Timer2.Fire();
    EXPECT_TRUE(backing.quitRequested);
}

// Esc hides the window and requests quit without writing any setting; the writes list was emptied
// in SetUp.
TEST_F(TriggerTest, EscClosesTheProgram) {
    system.keysDown = {kEsc};
    form.Timer2.Fire();
    EXPECT_FALSE(form.Visible());
    EXPECT_TRUE(backing.quitRequested);
    EXPECT_TRUE(registry.writes.empty());
}

// Two layouts: Wine's names ("Control", "Escape", FakeSystem) and one that names the keys "Ctrl" and "Esc"
// (as a US one does) at other scan codes. The name queries are counted.
constexpr std::uintptr_t kWineLayout = 0x04090409, kUsLayout = 0x00000409;

// The Wine layout answers with FakeSystem's names; the other names the key whose scan code, the
// byte in bits 16 to 23 of lparam, is 0x19 "Ctrl", 0x1A "Esc" and 'C' "C". Every query is counted,
// whichever layout is active.
struct TwoLayoutSystem : OwnerRecordingSystem {
    std::string KeyNameText(long lparam) override {
        ++nameQueries;
        if (keyboardLayout == kWineLayout) return OwnerRecordingSystem::KeyNameText(lparam);
        switch ((lparam >> 16) & 0xFF) {
            case 0x19:
                return "Ctrl";
            case 0x1A:
                return "Esc";
            case 'C':
                return "C";
            default:
                // An empty name means no key of this layout carries it, so the standard code can
                // take over.
                return "";
        }
    }
    int nameQueries = 0;
};

// The names the layout gives decide; the standard codes stand in only for names no key carries. The names
// are asked for again only when the layout changed, and a change is taken at the next tick.
TEST(TriggerNames, EachLayoutsOwnNamesComeFirstAndAreLookedUpOnlyWhenTheLayoutChanges) {
    // Not a fixture test: it installs its own counting system, a plain headless backing and a lone
    // main window with no About or icon window.
    TwoLayoutSystem system;
    system.keyboardLayout = kWineLayout;
    testing::InMemoryRegistry registry;
    ui::HeadlessBacking backing;
    platform::SetSystem(&system);
    platform::SetRegistry(&registry);
    ui::SetBacking(&backing);
    testing::FakeDesktop desktop;
    TForm1 form(desktop);
    // Runs the timer handler inside Dispatch rather than firing the timer.
    auto tick = [&] { ui::Dispatch([&] { form.Timer2Timer(form.Timer2); }); };

    tick();  // nothing down: Ctrl, and so C, are not looked up yet
    system.keysDown = {kCtrl, kC};
    tick();
    EXPECT_TRUE(form.Visible()) << "Wine names no key Ctrl: its standard code";
    EXPECT_GT(system.nameQueries, 0);

    // The count once the Wine names are known; it must not grow while the layout stays the same.
    const int asked = system.nameQueries;
    system.keysDown = {kMiddle, kCtrl, kC};
    for (int i = 0; i < 3; ++i) tick();
    system.keysDown = {};
    tick();
    EXPECT_EQ(system.nameQueries, asked) << "ticks with the layout unchanged asked for names";

    // After the switch, kCtrl and kEsc are codes this layout names otherwise, so the tick re-reads
    // names but neither shows the window nor quits.
    system.keyboardLayout = kUsLayout;
    form.Hide();
    system.keysDown = {kCtrl, kC, kEsc};  // the standard codes, which this layout names otherwise
    tick();
    EXPECT_GT(system.nameQueries, asked);
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(backing.quitRequested);
    // 0x19 is the code this layout calls "Ctrl", so with C it shows the window; 0x1A is its "Esc".
    system.keysDown = {0x19, kC};
    tick();
    EXPECT_TRUE(form.Visible());
    system.keysDown = {0x1A};
    tick();
    EXPECT_TRUE(backing.quitRequested);
    // Reset before the local backing goes out of scope.
    ui::SetBacking(nullptr);
}

// --- Auto-hide and the icon window -------------------------------------------------------------------

using AutoHideTest = WindowFixture;

// Inside means x from Left - 1 to Left + MainWidth and y from Top + 1 to Top + 657, whatever the
// present width. Outside hides the window, shows the icon and sets the state to JustSwitched.
TEST_F(AutoHideTest, TheTickCollapsesOnlyWhenThePointerLeftTheAreaOfMainWidthBy657) {
    struct Case {
        int x, y;
        bool inside;
    };
    // Window at (100, 50), MainWidth 312: inside is 99..412 by 51..707.
    const Case cases[] = {{99, 51, true},    {412, 707, true}, {250, 300, true}, {98, 300, false},
                          {413, 300, false}, {200, 50, false}, {200, 708, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        // Each case rebuilds the shown, pointer-inside state, because a collapse in the previous
        // case left the window hidden and the state JustSwitched.
        SetAutoHide(true);
        icon.Hide();
        form.Show();
        form.SetLeft(100);
        form.SetTop(50);
        form.SetWidth(37);  // the current size plays no part
        form.MainWidth = 312;
        form.AutoHideState = AutoHide::PointerInside;
        system.cursor = {c.x, c.y};
        form.Timer_AutoHide.Fire();
        EXPECT_EQ(form.Visible(), c.inside);
        EXPECT_EQ(icon.Visible(), !c.inside);
        EXPECT_EQ(form.AutoHideState, c.inside ? AutoHide::PointerInside : AutoHide::JustSwitched);
    }
}

// The tick copies the live pointer into CursorX and CursorY in every state; only PointerInside
// with the box checked compares it with the area.
TEST_F(AutoHideTest, EveryTickSamplesThePointerButOnlyStateThreeWithTheBoxCheckedCollapses) {
    system.cursor = {5000, 5000};
    for (AutoHide state :
         {AutoHide::Start, AutoHide::JustSwitched, AutoHide::Restored, AutoHide::PointerInside}) {
        form.AutoHideState = state;
        form.Timer_AutoHide.Fire();  // box unchecked
        EXPECT_TRUE(form.Visible());
        EXPECT_EQ(form.AutoHideState, state);
    }
    EXPECT_EQ(form.CursorX, 5000);
    EXPECT_EQ(form.CursorY, 5000);
    SetAutoHide(true);
    // Now the box is checked and the pointer far outside, yet Start, JustSwitched and Restored
    // keep the window shown and their state unchanged.
    for (AutoHide state : {AutoHide::Start, AutoHide::JustSwitched, AutoHide::Restored}) {
        form.Show();
        form.AutoHideState = state;
        form.Timer_AutoHide.Fire();
        EXPECT_TRUE(form.Visible());
        EXPECT_EQ(form.AutoHideState, state);
    }
}

// Checking the box with the pointer outside collapses at once and stores 1. Hovering the icon's
// picture restores the window in place as Restored, in which the tick does nothing; entering the
// form, Panel1 or GroupBox3 gives PointerInside. At (500, 100) with MainWidth 663, (600, 300) is
// inside and (5000, 5000) collapses again.
TEST_F(AutoHideTest, TheUsualCycleCollapsesRestoresAndCollapsesAgain) {
    system.cursor = {5000, 5000};  // far outside
    SetAutoHide(true);
    EXPECT_FALSE(form.Visible());
    EXPECT_TRUE(icon.Visible());
    EXPECT_EQ(form.AutoHideState, AutoHide::JustSwitched);
    EXPECT_EQ(Stored("AutoHide"), 1);

    auto& picture = *icon.Find("Image1");
    picture.OnMouseEnter(picture);
    EXPECT_TRUE(form.Visible());
    EXPECT_FALSE(icon.Visible());
    EXPECT_EQ(form.AutoHideState, AutoHide::Restored);
    EXPECT_EQ(Position(), (ui::Point{500, 100}));

    form.Timer_AutoHide.Fire();  // the pointer never came in: the window stays
    EXPECT_TRUE(form.Visible());

    for (const char* surface : {"Form1", "Panel1", "GroupBox3"}) {
        form.AutoHideState = AutoHide::Restored;
        form.Find(surface)->OnMouseEnter(*form.Find(surface));
        EXPECT_EQ(form.AutoHideState, AutoHide::PointerInside) << surface;
    }
    system.cursor = {600, 300};
    form.Timer_AutoHide.Fire();
    EXPECT_TRUE(form.Visible());
    system.cursor = {5000, 5000};
    form.Timer_AutoHide.Fire();
    EXPECT_FALSE(form.Visible());
    EXPECT_TRUE(icon.Visible());
    EXPECT_EQ(form.AutoHideState, AutoHide::JustSwitched);

    // Unchecking shows the window and hides the icon but leaves the state JustSwitched, and stores
    // 0.
    SetAutoHide(false);
    EXPECT_TRUE(form.Visible());
    EXPECT_FALSE(icon.Visible());
    EXPECT_EQ(form.AutoHideState, AutoHide::JustSwitched);
    EXPECT_EQ(Stored("AutoHide"), 0);
}

// The icon window is 124 by 65 with a 64 by 64 picture holding an image, starts hidden, and has a
// peer from creation.
TEST_F(AutoHideTest, TheIconWindowIsAWhiteKeyedNoActivateSquareWithTheProgramIcon) {
    EXPECT_EQ(icon.Width(), 124);
    EXPECT_EQ(icon.Height(), 65);
    EXPECT_TRUE(icon.style.colourKeyWhite && icon.style.noActivate && icon.style.stayOnTop &&
                icon.style.borderless);
    EXPECT_NE(icon.Peer(), nullptr);  // created with its colour key
    auto& picture = icon.Get<ui::Image>("Image1");
    EXPECT_EQ(picture.Bounds().width, 64);
    EXPECT_EQ(picture.Bounds().height, 64);
    EXPECT_FALSE(picture.Picture().empty());
    EXPECT_FALSE(icon.Visible());
}

// --- Tray menu, toolbar and About window --------------------------------------------------------------

using CommandTest = WindowFixture;

// The fixture starts at 663 with Settings 1: a click narrows to 312 and stores 0, the next widens
// back and stores 1; MainWidth follows the width each time.
TEST_F(CommandTest, TheSettingsPictureTogglesTheColumnAndMainWidth) {
    Click("Image12");
    EXPECT_EQ(Size(), (ui::Point{312, 657}));
    EXPECT_EQ(form.MainWidth, 312);
    EXPECT_EQ(Stored("Settings"), 0);
    Click("Image12");
    EXPECT_EQ(Size(), (ui::Point{663, 657}));
    EXPECT_EQ(form.MainWidth, 663);
    EXPECT_EQ(Stored("Settings"), 1);
}

// With Settings erased the column counts as closed, so the click opens it to 663 and stores 1.
TEST_F(CommandTest, AnUnreadableSettingsValueOpensTheColumn) {
    registry.values.erase({testing::InMemoryRegistry::Lower(kSettingsKey), "Settings"});
    form.SetWidth(312);
    form.MainWidth = 312;
    Click("Image12");
    EXPECT_EQ(form.Width(), 663);
    EXPECT_EQ(Stored("Settings"), 1);
}

// A denied settings key makes the store fail; the size and MainWidth stay as they were and exactly
// one error reaches the backing.
TEST_F(CommandTest, AFailedWriteLeavesTheSizeAsItWas) {
    registry.deniedKeys.insert(testing::InMemoryRegistry::Lower(kSettingsKey));
    Click("Image12");
    EXPECT_EQ(Size(), (ui::Point{663, 657}));
    EXPECT_EQ(form.MainWidth, 663);
    EXPECT_EQ(backing.errors.size(), 1u);
}

// The tests choose items by name: MenuItem2 for Settings, MenuItem4 for Homepage, MenuItem1 for
// About and MenuItem3 for Exit.
TEST_F(CommandTest, TheMenuHoldsItsFourItemsInOrder) {
    std::vector<std::string> captions;
    for (const auto& item : form.PopupMenu1.items) captions.push_back(item.caption);
    EXPECT_EQ(captions, (std::vector<std::string>{"Settings", "Homepage", "About", "Exit"}));
    EXPECT_EQ(form.TrayIcon1.menu, &form.PopupMenu1);
    EXPECT_TRUE(form.TrayIcon1.Visible());
}

// The tray command widens to 663 and stores 1 but keeps MainWidth 312, so the auto-hide area stays
// 312 wide: a pointer at Left + 400, over the column, lies outside and the tick collapses the
// window.
TEST_F(CommandTest, TraySettingsWidensANarrowWindowButLeavesMainWidthSoAutoHideStillUsesTheNarrowArea) {
    Click("Image12");  // narrow: 312, MainWidth 312
    form.PopupMenu1.Choose("MenuItem2");
    EXPECT_EQ(Size(), (ui::Point{663, 657}));
    EXPECT_EQ(Stored("Settings"), 1);
    EXPECT_EQ(form.MainWidth, 312);

    // Re-checking the box restarts auto-hide; the state is then forced to PointerInside so that
    // the next tick tests the area.
    SetAutoHide(false);
    SetAutoHide(true);
    form.Show();
    icon.Hide();
    form.AutoHideState = AutoHide::PointerInside;
    system.cursor = {form.Left() + 400, form.Top() + 100};  // over the settings column
    form.Timer_AutoHide.Fire();
    EXPECT_FALSE(form.Visible());
    EXPECT_TRUE(icon.Visible());
}

// From every size the tray command gives 663 by 657 and stores Settings 1 without touching
// MainWidth: Image1's toggle had set it to 312, the label's toggle kept 663.
TEST_F(CommandTest, TraySettingsGivesTheWholeWindowFromEachSize) {
    struct SizeCase {
        const char* size;
        std::vector<const char*> doubleClicks;  // on the window's drag controls, from 663 with "HidetoIcon" 0
        int mainWidth;                          // which the tray's command leaves as it is
    };
    const SizeCase cases[] = {
        {"663 wide", {}, 663},
        {"312 wide", {"Image1"}, 312},
        {"37 x 37", {"Label5", "Label5"}, 663},
        {"37 x 37 by Image1", {"Image1", "Image1"}, 312},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.size);
        // With HidetoIcon 0 the first double click narrows to 312 and the second shrinks to 37 by
        // 37.
        RegWriteInteger(kSettingsKey, "HidetoIcon", 0);
        form.SetBounds(500, 100, 663, 657);
        form.MainWidth = 663;
        for (const char* control : c.doubleClicks) DoubleClick(control);
        form.PopupMenu1.Choose("MenuItem2");
        EXPECT_EQ(Size(), (ui::Point{663, 657}));
        EXPECT_EQ(Stored("Settings"), 1);
        EXPECT_EQ(form.MainWidth, c.mainWidth);
    }
}

// The width changes even while hidden, and the command does not show the window.
TEST_F(CommandTest, TraySettingsLeavesAHiddenWindowHidden) {
    form.Hide();
    form.SetWidth(312);
    form.PopupMenu1.Choose("MenuItem2");
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(form.Width(), 663);
}

// Both paths hide the window and request quit, and neither writes to the registry.
TEST_F(CommandTest, ExitAndTheClosePictureEndTheProgramWithoutWriting) {
    for (bool byMenu : {true, false}) {
        backing.quitRequested = false;
        form.Show();
        if (byMenu)
            form.PopupMenu1.Choose("MenuItem3");
        else
            Click("Image22");
        EXPECT_TRUE(backing.quitRequested);
        EXPECT_FALSE(form.Visible());
    }
    EXPECT_TRUE(registry.writes.empty());
}

// The tray item, the picture Image31 and the About window's button each open the address built
// from kHomepage, owned by the main window twice and the About window once, as the OwnerPeer
// handles show. The call goes through the system, so the desktop trace stays empty.
TEST_F(CommandTest, TheThreeHomepageCommandsOpenTheSameAddressOwnedByTheirWindow) {
    form.PopupMenu1.Choose("MenuItem4");
    Click("Image31");
    auto& button = about.Get<ui::Button>("Button1");
    button.OnClick(button);
    const std::string address = AddressFromNumberLists(kHomepage);
    EXPECT_EQ(system.opened, (std::vector<std::string>{address, address, address}));
    EXPECT_EQ(system.owners, (std::vector<void*>{&form, &form, &about}));
    EXPECT_TRUE(desktop.trace.empty());  // no title check, no keystrokes, no clipboard
    // The label shows the address without its scheme.
    ASSERT_NE(address.find("://"), std::string::npos);
    EXPECT_EQ(about.Get<ui::Label>("Label3").Caption(), address.substr(address.find("://") + 3));
}

// Closing the About window hides it without quitting; Button4 is checked only when the main window
// has a control of that name.
TEST_F(CommandTest, AboutAndTheHiddenButtonShowTheAboutWindow) {
    EXPECT_FALSE(about.Visible());
    form.PopupMenu1.Choose("MenuItem1");
    EXPECT_TRUE(about.Visible());
    about.Close();  // its frame's close button only hides it
    EXPECT_FALSE(about.Visible());
    EXPECT_FALSE(backing.quitRequested);
    if (form.Find("Button4")) {
        Click("Button4");
        EXPECT_TRUE(about.Visible());
    }
}

// --- Dragging and the icon-size toggles -------------------------------------------------------------------

const char* const kDragControls[] = {"Image1", "Image11", "Image167", "Image168", "Image12",
                                     "Label5", "Label6",  "Label79",  "Label80",  "Label8"};

using DragTest = WindowFixture;

// Left or right held moves the window by the move point minus the anchor, and both held move it
// twice. With the anchor (20, 20) a move to (15, 8) shifts by (-5, -12): (495, 88), or (490, 76)
// with both. A middle press keeps the anchor (5, 5), shifting by (10, 3); middle held alone moves
// nothing.
TEST_F(DragTest, HeldButtonsMoveTheWindowByTheOffsetFromTheAnchor) {
    struct Case {
        const char* what;
        MouseButton press;
        ShiftState held;
        ui::Point moved;
    };
    ShiftState left, right, both, middle;
    left.left = true;
    right.right = true;
    both.left = both.right = true;
    middle.middle = true;
    // A left press at (5, 5) comes first; then the case's press at (20, 20) and a move to (15, 8).
    const Case cases[] = {
        {"left", MouseButton::Left, left, {500 + 15 - 20, 100 + 8 - 20}},
        {"right", MouseButton::Right, right, {500 - 5, 100 - 12}},
        {"both move twice", MouseButton::Left, both, {500 - 10, 100 - 24}},
        {"middle press keeps the anchor", MouseButton::Middle, left, {500 + 10, 100 + 3}},
        {"middle held moves nothing", MouseButton::Left, middle, {500, 100}},
    };
    for (const char* control : kDragControls)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(control) + ": " + c.what);
            form.SetLeft(500);
            form.SetTop(100);
            // This press sets the anchor (5, 5) that the middle-press case keeps.
            Press(control, MouseButton::Left, 5, 5);
            Press(control, c.press, 20, 20);
            MoveHeld(control, c.held, 15, 8);
            EXPECT_EQ(Position(), c.moved);
            // Shows which press set the anchor.
            EXPECT_EQ(form.DragAnchorX, c.press == MouseButton::Middle ? 5 : 20);
        }
}

// Goes through the form's mouse routing: a press 10 pixels into Image12 and a move of (30, 20)
// drag the window to (530, 120). The release at the same form point still lands on the picture, so
// its click runs, narrowing to 312 and storing 0.
TEST_F(DragTest, ADragOnTheSettingsPictureEndsWithItsClick) {
    auto& picture = Ctl("Image12");
    ui::Point p = picture.FormOrigin();
    p.x += 10;
    p.y += 10;
    ShiftState left;
    left.left = true;
    form.Mouse().ButtonDown(p, MouseButton::Left, false, {});
    // The picture moves with the window, so the pointer stays over the same spot of it.
    form.Mouse().Move({p.x + 30, p.y + 20}, left);
    EXPECT_EQ(Position(), (ui::Point{530, 120}));
    form.Mouse().ButtonUp({p.x, p.y}, MouseButton::Left, {});
    EXPECT_EQ(form.Width(), 312);
    EXPECT_EQ(Stored("Settings"), 0);
}

using ToggleTest = WindowFixture;

// Variant A: from 663 with HidetoIcon 0 the first double click narrows to 312, stores Settings 0
// and HidetoIcon 1, and puts Panel1 at (4, 25); the second shrinks to 37 by 37, stores HidetoIcon
// 0 and puts Panel1 at (2, 1). MainWidth stays 663 throughout.
TEST_F(ToggleTest, VariantARestoresThenShrinksKeepingMainWidth) {
    for (const char* control :
         {"Label5", "Label6", "Label79", "Label80", "Label8", "Image11", "Image167", "Image168"}) {
        SCOPED_TRACE(control);
        // Stored values and bounds are reset for each control, so every control starts from the
        // same phase.
        RegWriteInteger(kSettingsKey, "HidetoIcon", 0);
        RegWriteInteger(kSettingsKey, "Settings", 1);
        form.SetBounds(500, 100, 663, 657);
        form.MainWidth = 663;
        DoubleClick(control);
        EXPECT_EQ(Size(), (ui::Point{312, 657}));
        EXPECT_EQ(Stored("Settings"), 0);
        EXPECT_EQ(Stored("HidetoIcon"), 1);
        EXPECT_EQ(form.Panel1->Left(), 4);
        EXPECT_EQ(form.Panel1->Top(), 25);
        EXPECT_EQ(form.MainWidth, 663);  // the area right of the window still counts as inside
        DoubleClick(control);
        EXPECT_EQ(Size(), (ui::Point{37, 37}));
        EXPECT_EQ(Stored("HidetoIcon"), 0);
        EXPECT_EQ(form.Panel1->Left(), 2);
        EXPECT_EQ(form.Panel1->Top(), 1);
        EXPECT_EQ(Stored("Settings"), 0);
    }
}

// Variant B on Image1 sets MainWidth to 312 when narrowing; its shrink puts Panel1 at (-1, -1),
// unchecks auto-hide and stores 0, leaving the main window shown and the icon hidden.
TEST_F(ToggleTest, VariantBSetsMainWidthAndTheShrinkEndsAutoHide) {
    DoubleClick("Image1");
    EXPECT_EQ(Size(), (ui::Point{312, 657}));
    EXPECT_EQ(form.MainWidth, 312);
    EXPECT_EQ(Stored("Settings"), 0);
    EXPECT_EQ(Stored("HidetoIcon"), 1);

    SetAutoHide(true);
    auto& picture = *icon.Find("Image1");
    picture.OnMouseEnter(picture);  // restored from the icon, so the double click can be reached
    DoubleClick("Image1");
    EXPECT_EQ(Size(), (ui::Point{37, 37}));
    EXPECT_EQ(form.Panel1->Left(), -1);
    EXPECT_EQ(form.Panel1->Top(), -1);
    EXPECT_EQ(Stored("HidetoIcon"), 0);
    EXPECT_FALSE(form.CheckBox5->Checked());
    EXPECT_EQ(Stored("AutoHide"), 0);
    EXPECT_TRUE(form.Visible());
    EXPECT_FALSE(icon.Visible());
}

// A stored 1 makes the first double click shrink, leaving Settings at 1; with the value erased the
// next one takes the restoring phase, giving 312 by 657 and storing HidetoIcon 1.
TEST_F(ToggleTest, AStoredOneShrinksFirstAndAnUnreadablePhaseRestores) {
    RegWriteInteger(kSettingsKey, "HidetoIcon", 1);
    DoubleClick("Label5");
    EXPECT_EQ(Size(), (ui::Point{37, 37}));
    EXPECT_EQ(Stored("Settings"), 1);  // a shrink leaves the column setting alone

    registry.values.erase({testing::InMemoryRegistry::Lower(kSettingsKey), "HidetoIcon"});
    DoubleClick("Label5");
    EXPECT_EQ(Size(), (ui::Point{312, 657}));
    EXPECT_EQ(Stored("HidetoIcon"), 1);
}

// The failed write stops the toggle before it resizes or moves anything: 663 by 657 and Panel1's
// Left of 6 remain, and one error is reported.
TEST_F(ToggleTest, AFailedWriteStopsTheToggleBeforeAnythingChanges) {
    registry.deniedKeys.insert(testing::InMemoryRegistry::Lower(kSettingsKey));
    DoubleClick("Label5");
    EXPECT_EQ(Size(), (ui::Point{663, 657}));
    EXPECT_EQ(form.Panel1->Left(), 6);
    EXPECT_EQ(backing.errors.size(), 1u);
}

}  // namespace
}  // namespace selvane

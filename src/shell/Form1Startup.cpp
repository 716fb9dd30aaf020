// Start-up of the main window: the creation handler and the one-shot layout step 75 ms later.
#include <cmath>
#include <string>

#include "platform/System.h"
#include "shell/AddressFromNumberLists.h"
#include "shell/BindingTables.h"
#include "shell/DayCounter.h"
#include "shell/ExePath.h"
#include "shell/SettingsStore.h"
#include "shell/TForm1.h"
#include "shell/TForm3.h"
#include "shell/WindowArithmetic.h"
#include "ui/Backing.h"

namespace selvane {
namespace {

constexpr const char* kReadmeFile = "1-readme.txt";

// Halves go to the even neighbour (508.5 -> 508), independent of the floating-point rounding mode.
int RoundHalfToEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5) return static_cast<int>(floor) + 1;
    if (fraction < 0.5) return static_cast<int>(floor);
    const int lower = static_cast<int>(floor);
    return lower % 2 == 0 ? lower : lower + 1;
}

constexpr int kDefaultSettings = 1;  // the settings column shown
constexpr int kDefaultShowHint = 1;

// False when the key could not take every default.
bool WriteDefaults(const std::string& key) {
    bool stored = RegWriteInteger(key, "SearchResults", 100);
    stored &= RegWriteInteger(key, "InNewTab", 0);
    stored &= RegWriteInteger(key, "SettingsChanged", 1);
    stored &= RegWriteInteger(key, "Settings", kDefaultSettings);
    stored &= RegWriteInteger(key, "DoTranslate", 0);
    stored &= RegWriteInteger(key, "HidetoIcon", 0);
    stored &= RegWriteString(key, "Time", "all");
    stored &= RegWriteInteger(key, "ShowHint", kDefaultShowHint);
    return stored;
}

void ReportUnsavedSettings(const RegistryWriteError& error) {
    std::string message = "Selvane cannot save its settings.\n\n" + std::string(error.what());
    if (!error.Reason().empty()) message += ": " + error.Reason();
    message += "\n\nIt starts all the same; what it cannot store is not kept.";
    ui::ReportError(message);
}

// The screen size stored at this start; the screen's own when the start could not store it.
int StoredScreenSize(const char* name, int screenSize) {
    const int stored = RegReadInteger(kProductKey, name);
    return stored == kReadFailedInteger ? screenSize : stored;
}

}  // namespace

void TForm1::FormCreate(ui::Control&) {
    platform::System& system = platform::CurrentSystem();
    void* owner = Peer() ? Peer()->NativeHandle() : nullptr;
    // A key that cannot take values (an access rule, a locked-down profile) is reported once, and the
    // start goes on without what it cannot store; later writes report their failures as any handler's.
    FailedWritesSkipped unsaved(ReportUnsavedSettings);

    RegWriteInteger(kProductKey, "ScreenWidth", system.ScreenWidth());
    RegWriteInteger(kProductKey, "ScreenHeight", system.ScreenHeight());
    MergeBuffer.clear();
    const std::string firstRunPage = AddressFromNumberLists(kFirstRunPage);
    TodayStamp = UpdateDayCounter(system.Today());
    ClickLatch = 0;

    const std::string exePath = system.ExePath();
    const ExePathParts parts = SplitExePath(exePath);
    Edit1->SetText(exePath);
    Edit2->SetText(parts.folder);
    SetExeBaseName(parts.baseName);
    Edit3->SetText(parts.baseName);

    const std::string key = SettingsKey();
    bool defaultsUnstored = false;
    if (RegReadInteger(key, "SettingsChanged") == 1) {
        // Restoring through the controls runs their change handlers, which store the values again.
        const std::string time = RegReadString(key, "Time");
        for (const DateOption& option : kDateOptions)
            if (time == option.time) {
                Get<ui::RadioButton>(option.button).SetChecked(true);
                break;
            }
        UpDown1->SetPosition(RegReadInteger(key, "SearchResults"));
        Label1->SetCaption(std::to_string(RegReadInteger(key, "SearchResults")));
        CheckBox1->SetChecked(RegReadInteger(key, "InNewTab") == 1);
        if (RegReadInteger(key, "DoTranslate") == 0)
            RadioButton1->SetChecked(true);
        else
            RadioButton2->SetChecked(true);
    } else {
        defaultsUnstored = !WriteDefaults(key);
        if (system.FileExists(kReadmeFile)) system.ShellOpen(owner, kReadmeFile);
        system.ShellOpen(owner, firstRunPage);
    }

    // Defaults that the key could not take apply to this start all the same.
    const int settings = defaultsUnstored ? kDefaultSettings : RegReadInteger(key, "Settings");
    MainWidth = settings == 1 ? kWideWidth : kNarrowWidth;
    SetWidth(MainWidth);
    SetHeight(kMainHeight);

    const bool hintsOn = (defaultsUnstored ? kDefaultShowHint : RegReadInteger(key, "ShowHint")) == 1;
    CheckBox2->SetChecked(hintsOn);
    for (int n = 1; n <= 31; ++n) Get<ui::Image>("Image" + std::to_string(n)).SetShowHint(hintsOn);

    const std::string periodicPage = AddressFromNumberLists(kPeriodicPage);
    if (ResetDayCounterWhenDue()) system.ShellOpen(owner, periodicPage);
}

void TForm1::Timer1Timer(ui::Timer&) {
    const platform::ScreenPoint cursor = platform::CurrentSystem().CursorPos();
    CursorX = cursor.x;
    CursorY = cursor.y;
    placement = ui::Placement::Designed;

    platform::System& system = platform::CurrentSystem();
    const int screenHeight = StoredScreenSize("ScreenHeight", system.ScreenHeight());
    const int screenWidth = StoredScreenSize("ScreenWidth", system.ScreenWidth());
    IconLeft = ClampToInt(std::int64_t{screenWidth} - 64);
    IconTop = RoundHalfToEven(screenHeight / 2.0 - 32);  // exact in a double for every int
    if (Form3) {
        Form3->SetLeft(IconLeft);
        Form3->SetTop(IconTop);
    }

    Timer1.SetEnabled(false);
    Timer_AutoHide.SetEnabled(true);

    Panel1->SetHeight(440);
    GroupBox3->SetLeft(3);
    GroupBox3->SetTop(427);

    const std::string key = SettingsKey();
    for (const AlternativeRow& row : kAlternativeRows) ApplyRow(row.flag, RegReadInteger(key, row.flag) == 1);

    Timer2.SetEnabled(true);
}

}  // namespace selvane

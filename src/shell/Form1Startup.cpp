// Start-up of the main window: the creation handler and the one-shot layout step 75 ms later.
#include <cmath>
#include <string>

#include "platform/System.h"
#include "shell/AddressFromNumberLists.h"
#include "shell/DayCounter.h"
#include "shell/ExePath.h"
#include "shell/SettingsStore.h"
#include "shell/TForm1.h"
#include "shell/TForm3.h"

namespace selvane {
namespace {

struct DateOption {
    const char* button;
    const char* time;  // the text of "Time"
};

constexpr DateOption kDateOptions[] = {
    {"RadioButton3", "all"},         {"RadioButton13", "&as_qdr=h"}, {"RadioButton4", "&as_qdr=d1"},
    {"RadioButton5", "&as_qdr=w1"},  {"RadioButton6", "&as_qdr=m1"}, {"RadioButton7", "&as_qdr=m2"},
    {"RadioButton8", "&as_qdr=m3"},  {"RadioButton9", "&as_qdr=y1"}, {"RadioButton10", "&as_qdr=y2"},
    {"RadioButton26", "&as_qdr=y3"},
};

// The two places of Panel1 where a setting chooses one of two rows.
struct AlternativeRow {
    const char* flag;
    const char* whenOne;
    const char* otherwise;
    int top;
};

constexpr AlternativeRow kAlternativeRows[] = {
    {"buttonset1", "GroupBox27", "GroupBox24", 315},
    {"buttonset2", "GroupBox28", "GroupBox26", 376},
};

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

void WriteDefaults(const std::string& key) {
    RegWriteInteger(key, "SearchResults", 100);
    RegWriteInteger(key, "InNewTab", 0);
    RegWriteInteger(key, "SettingsChanged", 1);
    RegWriteInteger(key, "Settings", 1);
    RegWriteInteger(key, "DoTranslate", 0);
    RegWriteInteger(key, "HidetoIcon", 0);
    RegWriteString(key, "Time", "all");
    RegWriteInteger(key, "ShowHint", 1);
}

}  // namespace

void TForm1::FormCreate(ui::Control&) {
    platform::System& system = platform::CurrentSystem();
    void* owner = Peer() ? Peer()->NativeHandle() : nullptr;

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
        WriteDefaults(key);
        if (system.FileExists(kReadmeFile)) system.ShellOpen(owner, kReadmeFile);
        system.ShellOpen(owner, firstRunPage);
    }

    MainWidth = RegReadInteger(key, "Settings") == 1 ? 663 : 312;
    SetWidth(MainWidth);
    SetHeight(657);

    const bool hintsOn = RegReadInteger(key, "ShowHint") == 1;
    CheckBox2->SetChecked(hintsOn);
    for (int n = 1; n <= 31; ++n)
        if (ui::Control* picture = Find("Image" + std::to_string(n))) picture->SetShowHint(hintsOn);

    const std::string periodicPage = AddressFromNumberLists(kPeriodicPage);
    if (ResetDayCounterWhenDue()) system.ShellOpen(owner, periodicPage);
}

void TForm1::Timer1Timer(ui::Timer&) {
    const platform::ScreenPoint cursor = platform::CurrentSystem().CursorPos();
    CursorX = cursor.x;
    CursorY = cursor.y;
    placement = ui::Placement::Designed;

    const int screenHeight = RegReadInteger(kProductKey, "ScreenHeight");
    const int screenWidth = RegReadInteger(kProductKey, "ScreenWidth");
    IconLeft = screenWidth - 64;
    IconTop = RoundHalfToEven(screenHeight / 2.0 - 32);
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
    for (const AlternativeRow& row : kAlternativeRows) {
        const bool one = RegReadInteger(key, row.flag) == 1;
        Ctl(one ? row.otherwise : row.whenOne).SetVisible(false);
        ui::Control& shown = Ctl(one ? row.whenOne : row.otherwise);
        shown.SetVisible(true);
        shown.SetLeft(0);
        shown.SetTop(row.top);
        shown.SendToBack();
    }

    Timer2.SetEnabled(true);
}

}  // namespace selvane

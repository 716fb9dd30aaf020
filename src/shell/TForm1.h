#pragma once
// The main window. Every control of its design is a child of it under the design's name (find it with
// Get<T>("Image100")); the controls the code uses often have a named member. Handlers are methods named
// after their control and event; the hundreds of look-alike picture handlers are bound from tables: the
// service pictures from the catalogue's rows (services::CataloguePictures()), the rest from
// BindingTables.h, which names them.
//
// Handlers by concern, one file each:
//   Form1Startup.cpp   FormCreate, Timer1Timer (start-up and the layout step)
//   Form1Options.cpp   the option controls of the settings column and the lower area
//   Form1Pictures.cpp  press, release, hover and double click of the pictures
//   Form1Trigger.cpp   Timer2Timer, ShowAtPointer (the global trigger)
//   Form1AutoHide.cpp  Timer_AutoHideTimer, CheckBox5Change, the mouse-enter handlers
//   Form1Commands.cpp  tray menu, settings / close / homepage pictures, About
//   Form1Drag.cpp      dragging and the icon-size toggles
//   Form1Services.cpp  title check (Button2Click), the service pictures' click actions, the toolbar keys
#include <memory>
#include <string>

#include "handoff/ActionHost.h"
#include "handoff/Desktop.h"
#include "shell/KeyNames.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Timer.h"
#include "ui/Tray.h"

namespace selvane {

// The main window's sizes: with the settings column shown or cut off, and its height in both.
constexpr int kWideWidth = 663;
constexpr int kNarrowWidth = 312;
constexpr int kMainHeight = 657;

// AutoHideState, with the values of the integer it stands for.
enum class AutoHide {
    Start = 0,
    JustSwitched = 1,   // the box just changed, or the window just collapsed to the icon
    Restored = 2,       // back from the icon; the pointer has not entered the window yet
    PointerInside = 3,  // the pointer entered the window since: only now may a tick collapse it
};

class TForm1 : public ui::Form, public handoff::ActionHost {
  public:
    explicit TForm1(handoff::Desktop& desktop);
    ~TForm1() override;

    // Builds the controls from the design and binds every handler; runs FormCreate.
    void Create();

    handoff::Desktop& desktop;

    // Module state of the main window.
    std::string TodayStamp;
    int MainWidth = kWideWidth;
    int CursorX = 0, CursorY = 0;  // CursorPos
    int IconLeft = 0, IconTop = 0;
    int ClickLatch = 0;
    std::string MergeBuffer;
    AutoHide AutoHideState = AutoHide::Start;
    int DragAnchorX = 0, DragAnchorY = 0;  // DragAnchor
    LayoutKeyCodes TriggerKeyCodes;        // the trigger's key names, resolved per keyboard layout

    // Controls the code names.
    ui::Panel* Panel1 = nullptr;
    ui::GroupBox* GroupBox3 = nullptr;
    ui::Label* Label1 = nullptr;
    ui::UpDown* UpDown1 = nullptr;
    ui::CheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr,
                 *CheckBox5 = nullptr;
    ui::RadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    ui::RadioButton *RadioButton11 = nullptr, *RadioButton12 = nullptr;
    ui::Edit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
    ui::Memo* Memo1 = nullptr;
    ui::Timer Timer1{"Timer1"}, Timer2{"Timer2"}, Timer_AutoHide{"Timer_AutoHide"};
    ui::PopupMenu PopupMenu1{"PopupMenu1", {}};
    ui::TrayIcon TrayIcon1{"TrayIcon1"};

    // Start-up
    void FormCreate(ui::Control& sender);
    void Timer1Timer(ui::Timer& sender);

    // Options
    void UpDown1Click(ui::Control& sender);
    void Button5Click(ui::Control& sender);
    void CheckBox1Change(ui::Control& sender);
    void CheckBox2Change(ui::Control& sender);
    void CheckBox3Change(ui::Control& sender);
    void RadioButton1Change(ui::Control& sender);
    void RadioButton2Change(ui::Control& sender);
    void Button10Click(ui::Control& sender);
    void Button11Click(ui::Control& sender);
    // Shows one of the two groups of the alternative row stored under flag (kAlternativeRows) in its place
    // and hides the other, flagOne choosing the group that the flag's value 1 shows. Shared by the layout
    // step and the click handlers of the ">" buttons (Button10Click and the others).
    void ApplyRow(const std::string& flag, bool flagOne);
    // The ten date handlers and the eight language handlers are bound from the tables in
    // Form1Options.cpp (RadioButton3Change ... RadioButton26Change, RadioButton14Change ... RusianChange).

    // Global trigger
    void Timer2Timer(ui::Timer& sender);
    void ShowAtPointer();

    // Auto-hide
    void Timer_AutoHideTimer(ui::Timer& sender);
    void CheckBox5Change(ui::Control& sender);
    void FormMouseEnter(ui::Control& sender);
    void GroupBox3MouseEnter(ui::Control& sender);
    void Panel1MouseEnter(ui::Control& sender);

    // Commands
    void MenuItem1Click();
    void MenuItem2Click();
    void MenuItem3Click();
    void MenuItem4Click();
    void Image12Click(ui::Control& sender);
    void Image22Click(ui::Control& sender);
    void Image31Click(ui::Control& sender);
    void Button4Click(ui::Control& sender);

    // Title check and toolbar keys
    void Button2Click(ui::Control& sender);
    void Image27Click(ui::Control& sender);
    void Image28Click(ui::Control& sender);
    void Image28DblClick(ui::Control& sender);

    // handoff::ActionHost
    bool LeftButtonChecked() override;
    bool RightButtonChecked() override;
    bool InNewTabChecked() override;
    bool SecondBrowserChecked() override;
    bool SearchModeChecked() override;
    bool TranslationModeChecked() override;
    bool ExactPhraseChecked() override;
    std::string SearchOperator() override;
    std::string SiteExtensionFilter() override;
    int ReadSearchResults() override;
    std::string ReadTime() override;
    void ShowTitleCheck(const std::string& title, const std::string& pagePart,
                        const std::string& appName) override;

  private:
    void BuildFromDesign();      // MainWindowDesign.cpp
    void BindOptionHandlers();   // Form1Options.cpp
    void BindPictureHandlers();  // Form1Pictures.cpp
    void BindWindowHandlers();   // Form1AutoHide.cpp, Form1Drag.cpp, Form1Commands.cpp
    void BindServiceActions();   // Form1Services.cpp
};

extern TForm1* Form1;

}  // namespace selvane

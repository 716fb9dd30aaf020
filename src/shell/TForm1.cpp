#include "shell/TForm1.h"

namespace selvane {

TForm1* Form1 = nullptr;

TForm1::TForm1(handoff::Desktop& desktopIn) : ui::Form("Form1"), desktop(desktopIn) { isMainForm = true; }

TForm1::~TForm1() = default;

void TForm1::Create() {
    BuildFromDesign();
    BindOptionHandlers();
    BindPictureHandlers();
    BindWindowHandlers();
    BindServiceActions();
    Realize();
    // Timer1 is started by the main routine as the message loop begins (MainRoutine.cpp).
    Timer2.Realize();
    Timer_AutoHide.Realize();
    ui::Dispatch([&] { FormCreate(*this); });
    TrayIcon1.Realize();
}

}  // namespace selvane

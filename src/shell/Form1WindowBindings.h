#pragma once
// The binding steps of the main window's window behaviour; TForm1::BindWindowHandlers runs them. The
// timers, the tray icon and its menu are bound with the design (MainWindowDesign.cpp).
namespace selvane {

class TForm1;

void BindAutoHideHandlers(TForm1& form);  // Form1AutoHide.cpp
void BindCommandHandlers(TForm1& form);   // Form1Commands.cpp
void BindDragHandlers(TForm1& form);      // Form1Drag.cpp

}  // namespace selvane

// Empty handlers of the window behaviour until its real ones land; delete this file when they do.
#include "shell/TForm1.h"

namespace selvane {

void TForm1::Timer2Timer(ui::Timer&) {}
void TForm1::Timer_AutoHideTimer(ui::Timer&) {}
void TForm1::MenuItem1Click() {}
void TForm1::MenuItem2Click() {}
void TForm1::MenuItem3Click() {}
void TForm1::MenuItem4Click() {}

}  // namespace selvane

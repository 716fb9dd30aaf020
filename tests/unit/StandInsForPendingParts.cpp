// Stand-ins for handlers and artwork that other parts of the program provide, so that the main window
// links in the unit tests until they land. Delete each one as soon as its real definition is in main.
#include "shell/TForm1.h"

namespace selvane {

void TForm1::Timer2Timer(ui::Timer&) {}
void TForm1::Timer_AutoHideTimer(ui::Timer&) {}
void TForm1::MenuItem1Click() {}
void TForm1::MenuItem2Click() {}
void TForm1::MenuItem3Click() {}
void TForm1::MenuItem4Click() {}


}  // namespace selvane

#include "shell/TForm1.h"

namespace selvane {

void TForm1::FormCreate(ui::Control&) {
    SetWidth(663);
    SetHeight(657);
}

void TForm1::Timer1Timer(ui::Timer&) {}

}  // namespace selvane

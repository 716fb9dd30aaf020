#include "shell/TForm3.h"

namespace selvane {

TForm3* Form3 = nullptr;

TForm3::TForm3() : ui::Form("Form3") {}

void TForm3::Create() {
    SetBounds(0, 0, 124, 65);
    style.borderless = true;
    style.stayOnTop = true;
    style.noActivate = true;
    style.colourKeyWhite = true;
}

void TForm3::FormCreate(ui::Control&) {}
void TForm3::Image1MouseEnter(ui::Control&) {}

}  // namespace selvane

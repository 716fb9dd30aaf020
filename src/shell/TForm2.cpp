#include "shell/TForm2.h"

namespace selvane {

TForm2* Form2 = nullptr;

TForm2::TForm2() : ui::Form("Form2") {}

void TForm2::Create() { SetBounds(0, 0, 354, 296); }

void TForm2::Button1Click(ui::Control&) {}

}  // namespace selvane

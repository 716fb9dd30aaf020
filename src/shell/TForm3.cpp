#include "shell/TForm3.h"

#include "artwork/Artwork.h"
#include "shell/TForm1.h"

namespace selvane {

TForm3* Form3 = nullptr;

TForm3::TForm3() : ui::Form("Form3") {}

void TForm3::Create() {
    SetBounds(0, 0, 124, 65);
    SetColour(ui::kWhite);
    style.borderless = true;
    style.stayOnTop = true;
    style.noActivate = true;
    auto& image = Add<ui::Image>("Image1", nullptr);
    image.SetBounds(0, 0, 64, 64);
    image.style.autoSize = true;
    image.SetPicture(artwork::kProgramIcon);
    image.OnMouseEnter = [this](ui::Control& s) { Image1MouseEnter(s); };
    FormCreate(*this);
}

// White is cut out, so of the whole window only the icon's own pixels show.
void TForm3::FormCreate(ui::Control&) {
    style.colourKeyWhite = true;
    Realize();
}

void TForm3::Image1MouseEnter(ui::Control&) {
    if (Form1) Form1->AutoHideState = AutoHide::Restored;
    Hide();
    if (Form1) Form1->Show();
}

}  // namespace selvane

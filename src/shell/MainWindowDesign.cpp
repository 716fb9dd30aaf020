#include "shell/TForm1.h"

namespace selvane {

void TForm1::BuildFromDesign() {
    SetBounds(312, 162, 1453, 917);
    style.borderless = true;
    style.stayOnTop = true;
    style.noActivate = true;
    placement = ui::Placement::DesktopCenter;
}

}  // namespace selvane

#pragma once
namespace selvane::ui {
class Form;
}

namespace selvane {

// Opens the program's homepage in the default browser, with the given window as the shell's owner. No
// title check and no keystrokes: the page never goes to the browser in front.
void OpenHomepage(ui::Form& owner);

}  // namespace selvane

/*
 * Builds the About window. Create sizes it, keeps it on top and centres it on the screen. It adds
 * a title label, a panel holding the credit and address labels, and a Homepage button whose click
 * calls OpenHomepage with this form. It realizes the native window last. The address label shows
 * what AddressFromNumberLists returns for kHomepage, with any scheme removed.
 */
#include "shell/TForm2.h"

#include "shell/AddressFromNumberLists.h"
#include "shell/Homepage.h"

namespace selvane {

TForm2* Form2 = nullptr;

namespace {
// The credit: configuration, in short lines for its narrow label.
constexpr const char* kCredit =
    "Selvane 1.0\r\nis freeware.\r\n\r\nDesigned by\r\nthe Selvane\r\ndevelopers.";
// The address as people write it, without its scheme: the full one does not fit the label.
std::string AddressText(const std::string& address) {
    // When the scheme separator starts at index 5, the text from index 8 on is kept; an address
    // without "://" comes back whole.
    auto scheme = address.find("://");
    return scheme == std::string::npos ? address : address.substr(scheme + 3);
}
}  // namespace

TForm2::TForm2() : ui::Form("Form2") {}

void TForm2::Create() {
    SetCaption("About");
    SetBounds(0, 0, 354, 296);
    style.stayOnTop = true;
    placement = ui::Placement::ScreenCenter;

    auto& title = Add<ui::Label>("Label1", nullptr);
    title.SetBounds(35, 9, 282, 29);
    title.SetFont({"Arial", 24, true});
    title.SetCaption("Selvane 1.0");

    auto& panel = Add<ui::Panel>("Panel1", nullptr);
    panel.SetBounds(26, 49, 299, 188);

    auto& credit = Add<ui::Label>("Label2", &panel);
    credit.SetBounds(85, 11, 113, 126);
    credit.SetFont({"Arial", 16, false});
    credit.SetCaption(kCredit);

    auto& address = Add<ui::Label>("Label3", &panel);
    address.SetBounds(11, 155, 277, 22);
    address.SetFont({"Arial", 19, true});
    address.SetCaption(AddressText(AddressFromNumberLists(kHomepage)));

    auto& homepage = Add<ui::Button>("Button1", nullptr);
    homepage.SetBounds(261, 259, 75, 25);
    homepage.SetCaption("Homepage");
    homepage.OnClick = [this](ui::Control& s) { Button1Click(s); };

    // Realize comes after every control is added, so the peer is created for the finished tree;
    // until then Repaint has no peer to invalidate.
    Realize();
}

void TForm2::Button1Click(ui::Control&) {
    OpenHomepage(*this);
}

}  // namespace selvane

// Press, release, hover and double click of the main window's pictures. The like handlers share one
// routine each; the tables below bind them to every picture by name: picture ImageN gets ImageNMouseDown,
// ImageNMouseUp, ImageNMouseEnter, ImageNMouseLeave and ImageNDblClick as its family has them. The click
// action a press runs is the picture's own OnClick (ImageNClick, bound with the service actions).
#include "shell/BindingTables.h"
#include "shell/TForm1.h"

namespace selvane {
namespace {

// The 127 service pictures that shift 5 by 5 on hover.
// clang-format off
constexpr const char* kServiceShift5[] = {
    // Google search row (Image6 is hidden and never shown)
    "Image2", "Image3", "Image4", "Image5", "Image6", "Image7", "Image8", "Image9",
    // Wikipedia, the search engines, YouTube
    "Image13", "Image14", "Image15", "Image16", "Image17", "Image18", "Image19", "Image20",
    // the eight translation sets
    "Image84", "Image85", "Image86", "Image87", "Image88", "Image89", "Image90", "Image91",
    "Image92", "Image93", "Image94", "Image95", "Image96", "Image97", "Image98", "Image99",
    "Image100", "Image101", "Image102", "Image103", "Image104", "Image105", "Image106", "Image107",
    "Image108", "Image109", "Image110", "Image111", "Image112", "Image113", "Image114", "Image115",
    "Image116", "Image117", "Image118", "Image119", "Image120", "Image121", "Image122", "Image123",
    "Image124", "Image125", "Image126", "Image127", "Image128", "Image129", "Image130", "Image131",
    "Image132", "Image133", "Image134", "Image135", "Image136", "Image137", "Image138", "Image139",
    "Image140", "Image141", "Image142", "Image143", "Image144", "Image145", "Image146", "Image147",
    // Baidu, DuckDuckGo, meta search, video, encyclopedia
    "Image148", "Image149", "Image150", "Image151", "Image152", "Image153", "Image154", "Image155",
    "Image156", "Image157", "Image158", "Image159", "Image160", "Image161", "Image162", "Image163",
    "Image164", "Image165", "Image166",
    // social media, software
    "Image169", "Image170", "Image171", "Image172", "Image173", "Image174", "Image175", "Image176",
    "Image177", "Image178", "Image179", "Image180",
    // mix, images
    "Image182", "Image183", "Image184", "Image185", "Image186", "Image187", "Image188", "Image189",
    "Image190", "Image191", "Image192", "Image193", "Image194", "Image195", "Image196", "Image197",
};
// clang-format on
static_assert(sizeof(kServiceShift5) / sizeof(kServiceShift5[0]) == 127, "the 127 service pictures");

// The last pictures of the Google search row and of the search engine row sit one pixel further right.
constexpr const char* kServiceShift6[] = {"Image10", "Image21"};

// Close tab / new tab and copy / merge copy: pressed like the service pictures.
constexpr const char* kToolbarPressed[] = {"Image27", "Image28"};

// The other toolbar keys and the homepage picture: only the framework's left click runs them.
constexpr const char* kToolbarKeys[] = {"Image23", "Image24", "Image25", "Image26",
                                        "Image29", "Image30", "Image31"};

}  // namespace

// The press family is the first three rows (131 pictures); the double-click hide the first two (129).
const PictureFamily kPictureFamilies[4] = {
    {kServiceShift5, true, {5, 5, true}, true},
    {kServiceShift6, true, {6, 5, true}, true},
    {kToolbarPressed, true, {2, 2, true}, false},
    {kToolbarKeys, false, {2, 2, false}, false},
};

const HoverSwap kHoverSwaps[3] = {
    {"Image1", "Image32", "Image33", 12},
    {"Image12", "Image52", "Image53", 10},
    {"Image22", "Image72", "Image73", 10},
};

namespace {

constexpr int kSwapShift = 5;

void PictureMouseDown(TForm1& form, ui::Control& picture, ui::MouseButton button) {
    if (form.ClickLatch != 0) return;
    if (button == ui::MouseButton::Left) {
        form.RadioButton11->SetChecked(true);
        form.ClickLatch = 1;
    } else if (button == ui::MouseButton::Right) {
        form.RadioButton12->SetChecked(true);
        form.ClickLatch = 1;
        // The framework gives no click for the right button: the action runs here, before the release.
        if (picture.OnClick) picture.OnClick(form);
    }
}

void BindPress(TForm1& form, ui::Control& picture) {
    picture.OnMouseDown = [&form](ui::Control& sender, ui::MouseButton button, ui::ShiftState, int, int) {
        PictureMouseDown(form, sender, button);
    };
    picture.OnMouseUp = [&form](ui::Control&, ui::MouseButton, ui::ShiftState, int, int) {
        form.ClickLatch = 0;
    };
}

void BindShift(TForm1& form, ui::Control& picture, HoverShift shift) {
    picture.OnMouseEnter = [shift](ui::Control& sender) {
        sender.SetLeft(sender.Left() - shift.dx);
        sender.SetTop(sender.Top() - shift.dy);
    };
    picture.OnMouseLeave = [&form, shift](ui::Control& sender) {
        if (shift.leaveClearsLatch) form.ClickLatch = 0;
        sender.SetLeft(sender.Left() + shift.dx);
        sender.SetTop(sender.Top() + shift.dy);
    };
}

void BindDoubleClickHide(TForm1& form, ui::Control& picture) {
    picture.OnDblClick = [&form](ui::Control&) {
        if (form.CheckBox5->Checked()) return;  // auto-hide takes care of the window
        form.Hide();
    };
}

void SwapImage(ui::Image& picture, const ui::Image& store, int grow, int shift) {
    picture.SetPicture(store.Picture());
    picture.SetWidth(picture.Width() + grow);
    picture.SetHeight(picture.Height() + grow);
    picture.SetLeft(picture.Left() - shift);
    picture.SetTop(picture.Top() - shift);
}

void BindSwap(TForm1& form, ui::Image& picture, const HoverSwap& swap) {
    auto& hover = form.Get<ui::Image>(swap.hoverImage);
    auto& normal = form.Get<ui::Image>(swap.normalImage);
    picture.OnMouseEnter = [&hover, &swap](ui::Control& sender) {
        SwapImage(static_cast<ui::Image&>(sender), hover, swap.grow, kSwapShift);
    };
    picture.OnMouseLeave = [&normal, &swap](ui::Control& sender) {
        SwapImage(static_cast<ui::Image&>(sender), normal, -swap.grow, -kSwapShift);
    };
}

}  // namespace

void TForm1::BindPictureHandlers() {
    for (const PictureFamily& family : kPictureFamilies)
        for (const char* name : family.pictures) {
            auto& picture = Get<ui::Image>(name);
            if (family.press) BindPress(*this, picture);
            BindShift(*this, picture, family.hover);
            if (family.doubleClickHides) BindDoubleClickHide(*this, picture);
        }
    for (const HoverSwap& swap : kHoverSwaps) BindSwap(*this, Get<ui::Image>(swap.picture), swap);
}

}  // namespace selvane

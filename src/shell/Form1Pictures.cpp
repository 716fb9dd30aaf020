// Press, release, hover and double click of the main window's pictures. The like handlers share one
// routine each, bound by name: ImageNMouseDown, ImageNMouseUp, ImageNMouseEnter, ImageNMouseLeave and
// ImageNDblClick as the picture's family has them.
//
// The service pictures are the catalogue's (services::CataloguePictures(): the country rows and the
// group tables); a picture is one because it has a row there, and nothing here names it unless it is
// an exception below. Their press runs the picture's own OnClick, ImageNClick, which
// TForm1::BindServiceActions (Form1Services.cpp) sets to the catalogue's action of that row.
#include <algorithm>
#include <iterator>
#include <string>

#include "services/Catalogue.h"
#include "shell/BindingTables.h"
#include "shell/TForm1.h"

namespace selvane {

// Two service pictures shift 6 by 5 on hover instead of 5 by 5: the last of the Google search row and
// Vimeo.
const char* const kServiceShift6[2] = {"Image10", "Image21"};

// The second drag picture has a catalogue row for its click but is dragged like Image11, not pressed.
const char* const kDraggedCataloguePictures[1] = {"Image167"};

namespace {

// Close tab / new tab and copy / merge copy: pressed like the service pictures.
constexpr const char* kToolbarPressed[] = {"Image27", "Image28"};

// The other toolbar keys and the homepage picture: only the framework's left click runs them.
constexpr const char* kToolbarKeys[] = {"Image23", "Image24", "Image25", "Image26",
                                        "Image29", "Image30", "Image31"};

constexpr HoverShift kHover5By5{5, 5, true};
constexpr HoverShift kHover6By5{6, 5, true};

template <std::size_t N>
bool Listed(const char* const (&names)[N], const std::string& name) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

}  // namespace

const PictureFamily kToolbarFamilies[2] = {
    {kToolbarPressed, true, {2, 2, true}},
    {kToolbarKeys, false, {2, 2, false}},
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
    for (const char* name : services::CataloguePictures()) {
        if (Listed(kDraggedCataloguePictures, name)) continue;
        auto& picture = Get<ui::Image>(name);
        BindPress(*this, picture);
        BindShift(*this, picture, Listed(kServiceShift6, name) ? kHover6By5 : kHover5By5);
        BindDoubleClickHide(*this, picture);
    }
    for (const PictureFamily& family : kToolbarFamilies)
        for (const char* name : family.pictures) {
            auto& picture = Get<ui::Image>(name);
            if (family.press) BindPress(*this, picture);
            BindShift(*this, picture, family.hover);
        }
    for (const HoverSwap& swap : kHoverSwaps) BindSwap(*this, Get<ui::Image>(swap.picture), swap);
}

}  // namespace selvane

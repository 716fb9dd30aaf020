// Where the laid-out main window shows its catalogue pictures: each one whole inside its group box and clear
// of every other control that a press would reach. A picture moved out of its box is cut off or hidden; one
// moved onto another covers it or is covered by it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "fakes/MainWindowFixture.h"
#include "services/Catalogue.h"
#include "services/TranslationSets.h"
#include "shell/TForm1.h"

namespace selvane {
namespace {

// In form coordinates; right and bottom exclusive.
struct Area {
    int left, top, right, bottom;
    bool Empty() const { return left >= right || top >= bottom; }
    bool Holds(const Area& a) const {
        return a.left >= left && a.top >= top && a.right <= right && a.bottom <= bottom;
    }
};

std::string Text(const Area& a) {
    return "(" + std::to_string(a.left) + ", " + std::to_string(a.top) + ") to (" + std::to_string(a.right) +
           ", " + std::to_string(a.bottom) + ")";
}

Area Meet(const Area& a, const Area& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

Area Whole(const ui::Control& c) {
    const ui::Point o = c.FormOrigin();  // the form's own is (0, 0): its client area
    return {o.x, o.y, o.x + c.Width(), o.y + c.Height()};
}

// The etched frame line of a group box, as wide on every side.
constexpr int kGroupFrame = 2;

// Where a control's children show: a group box's inside its frame and below its caption band (its children's
// coordinates start there, ClientOffset), any other control's and the window's whole client area.
Area ClientArea(const ui::Control& c) {
    Area a = Whole(c);
    if (c.Kind() != ui::ControlKind::GroupBox) return a;
    const ui::Point inner = c.ClientOffset();
    return {a.left + inner.x, a.top + inner.y, a.right - kGroupFrame, a.bottom - kGroupFrame};
}

// What of a group box's client area the window shows: cut by the client area of each box, panel and window
// around it.
Area VisibleClientArea(const ui::Control& group) {
    Area a = ClientArea(group);
    for (const ui::Control* c = group.Parent(); c; c = c->Parent()) a = Meet(a, ClientArea(*c));
    return a;
}

// What of a control a press can reach: the hit test goes down only into the controls it hit, so each control
// is cut at its parents' edges and the window's.
Area Reachable(const ui::Control& control) {
    Area a = Whole(control);
    for (const ui::Control* c = control.Parent(); c; c = c->Parent()) a = Meet(a, Whole(*c));
    return a;
}

// A press, release or move on it runs something: a handler of its own, or the built-in click of a check box,
// radio button, up-down or button. The caption labels under the pictures take none; their top two rows lie
// over the pictures' bottom two by design.
bool TakesTheMouse(const ui::Control& c) {
    switch (c.Kind()) {
        case ui::ControlKind::CheckBox:
        case ui::ControlKind::RadioButton:
        case ui::ControlKind::UpDown:
        case ui::ControlKind::Button:
            return true;
        default:
            return c.OnMouseDown || c.OnMouseUp || c.OnClick || c.OnDblClick || c.OnMouseMove;
    }
}

bool IsWithin(const ui::Control& c, const ui::Control& ancestor) {
    for (const ui::Control* p = &c; p; p = p->Parent())
        if (p == &ancestor) return true;
    return false;
}

// Whether, where the two overlap, presses go to the wrong one because of where the picture stands: the other
// control lies above the picture's branch of the tree and takes the picture's presses, or it is a sibling
// below the picture, which takes its presses. One below a box that holds the picture is covered by that box
// whatever the picture does (GroupBox3 where the lower rows of Panel1 lie over it, say).
bool Contends(const ui::Control& other, const ui::Control& picture) {
    const ui::Control* branch = &other;  // other's ancestor (or itself) among the children of the common one
    while (!IsWithin(picture, *branch->Parent())) branch = branch->Parent();
    const ui::Control* common = branch->Parent();
    const ui::Control* mine = &picture;
    while (mine->Parent() != common) mine = mine->Parent();
    if (mine == &picture) return true;
    const auto& order = common->Children();  // later lies above
    return std::find(order.begin(), order.end(), branch) > std::find(order.begin(), order.end(), mine);
}

// Where the design itself lets a control that takes the mouse stand over a picture: the ">" buttons, which
// stick out of Panel1's left edge, take the left 4 columns of the first picture of each row they swap.
struct DesignOverlap {
    const char* control;
    const char* picture;
    int columns;
};
constexpr DesignOverlap kDesignOverlaps[] = {
    {"Button10", "Image13", 4},
    {"Button10", "Image182", 4},
    {"Button11", "Image173", 4},
    {"Button11", "Image190", 4},
};

// The translation sets have no font of their own, so their caption band is as high as GroupBox3's font makes
// it (23 rows, not the 14 of the default font): the lower row of a 166-row set reaches 4 rows below its
// client area, over the frame line and 2 rows past the set's edge, which cuts them off.
constexpr int kTranslationLowerRowOverhang = 4;

// Never in view: the hidden British flag, and the drag picture that lies below the window's visible height.
const std::set<std::string> kNeverShown = {"Image6", "Image167"};

class PicturePlacesTest : public ::testing::Test, protected testing::MainWindowFixture {
  protected:
    void SetUp() override {
        StartAndLayOut();
        form->Show();
        AddTree(*form);
    }
    void AddTree(ui::Control& c) {
        controls.push_back(&c);
        for (ui::Control* child : c.Children()) AddTree(*child);
    }

    // Checks every catalogue picture that the window shows as it stands; returns their names.
    std::set<std::string> CheckShownPictures() const {
        std::set<std::string> shown;
        const Area window = Whole(*form);
        for (const char* name : services::CataloguePictures()) {
            const ui::Control& picture = Ctl(name);
            const Area place = Whole(picture);
            // A picture in a hidden box, or in one that lies outside the window, is not in view.
            if (!picture.Showing() || Meet(place, window).Empty()) continue;
            shown.insert(name);

            Area inside = VisibleClientArea(*picture.Parent());
            if (services::FindTranslationSetOfPicture(name)) inside.bottom += kTranslationLowerRowOverhang;
            EXPECT_TRUE(inside.Holds(place))
                << name << " at " << Text(place) << " is not inside what the window "
                << "shows of " << picture.Parent()->Name() << ", " << Text(inside);

            const Area reached = Reachable(picture);
            for (const ui::Control* other : controls) {
                if (IsWithin(picture, *other) || !other->Showing() || !TakesTheMouse(*other)) continue;
                const Area overlap = Meet(reached, Reachable(*other));
                if (overlap.Empty() || !Contends(*other, picture)) continue;
                const auto allowed = std::find_if(
                    std::begin(kDesignOverlaps), std::end(kDesignOverlaps), [&](const DesignOverlap& o) {
                        return other->Name() == o.control && picture.Name() == o.picture;
                    });
                if (allowed != std::end(kDesignOverlaps) && overlap.right <= place.left + allowed->columns)
                    continue;
                ADD_FAILURE() << name << " and " << other->Name() << " overlap at " << Text(overlap);
            }
        }
        return shown;
    }

    std::vector<ui::Control*> controls;  // the whole tree; only visibility and places change
};

// In the wide and in the narrow window, with each group brought into view by its button in turn (the
// alternative rows of Panel1 one at a time in their shared place, the translation sets one at a time at the
// top left of GroupBox3).
TEST_F(PicturePlacesTest, EachPictureInViewLiesWholeInItsGroupAndClearOfEveryControlThatTakesTheMouse) {
    std::vector<std::string> groups;
    for (const char* name : services::CataloguePictures()) {
        const std::string group = Ctl(name).Parent()->Name();
        if (std::find(groups.begin(), groups.end(), group) == groups.end()) groups.push_back(group);
    }
    std::set<std::string> everShown;
    for (int width : {kWideWidth, kNarrowWidth}) {
        form->SetWidth(width);
        for (const std::string& group : groups) {
            SCOPED_TRACE("width " + std::to_string(width) + ", " + group + " brought into view");
            ShowGroup(group);
            for (const std::string& name : CheckShownPictures()) everShown.insert(name);
        }
    }
    std::set<std::string> neverShown;
    for (const char* name : services::CataloguePictures())
        if (!everShown.count(name)) neverShown.insert(name);
    EXPECT_EQ(neverShown, kNeverShown);
}

}  // namespace
}  // namespace selvane

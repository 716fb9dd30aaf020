// What a user does to the windows with the mouse, at each size the main window takes (663 or 312 by 657,
// 37 by 37): dragging, the icon-size toggles, auto-hide with the icon window, hover and hints. Every input
// goes in as the system delivers it: to the window under the pointer, or to the one that holds the mouse,
// with the buttons held; the same pointer is what FakeSystem reports to the auto-hide timer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HintTexts.h"
#include "fakes/MainWindowFixture.h"

namespace selvane {
namespace {

using ui::MouseButton;
using ui::Point;

// A peer that only remembers whether its window asked to hold the mouse.
struct CapturePeer : ui::FormPeer {
    void BoundsChanged() override {}
    void VisibleChanged() override {}
    void Invalidate() override {}
    void SetMouseCapture(bool on) override { holdsMouse = on; }
    void* NativeHandle() override { return this; }
    bool holdsMouse = false;
};

struct CaptureBacking : ui::HeadlessBacking {
    std::unique_ptr<ui::FormPeer> CreateFormPeer(ui::Form&) override {
        return std::make_unique<CapturePeer>();
    }
};

// The sizes the window takes, each reached as a user reaches it from a first start at 663 wide.
enum class Size {
    Wide,            // 663: the first start
    Narrow,          // 312 by the settings picture: MainWidth 312
    NarrowWideArea,  // 312 by a variant A restore from 663: MainWidth stays 663
    Icon,            // 37 by a variant A shrink: the picture column at (2, 1)
    IconByImage1,    // 37 by the variant B shrink: the picture column at (-1, -1)
};

const char* Name(Size s) {
    switch (s) {
        case Size::Wide:
            return "663 wide";
        case Size::Narrow:
            return "312 wide";
        case Size::NarrowWideArea:
            return "312 wide, MainWidth 663";
        case Size::Icon:
            return "37 x 37 by Label5";
        default:
            return "37 x 37 by Image1";
    }
}

constexpr Point kWindowAt{500, 100};
// The icon picture: the layout step puts the icon window at (1920 - 64, 1080 / 2 - 32).
constexpr Point kOnIcon{1856 + 20, 508 + 20};
constexpr Point kFarAway{1700, 1000};

using testing::kDragHint;
using testing::kImage1Hint;

class MousePathsTest : public ::testing::Test, protected testing::MainWindowFixture {
  protected:
    MousePathsTest() { ui::SetBacking(&peers); }
    void TearDown() override { Stop(); }

    // A first start, laid out and shown at kWindowAt, then brought to the size as a user brings it.
    void StartAt(Size size) {
        registry.values.clear();
        Restart();
        BringTo(size);
    }
    // A start with the settings as they are stored.
    void Restart() {
        held = {};
        entered = nullptr;
        pointer = kFarAway;
        StartAndLayOut();
        form->SetLeft(kWindowAt.x);
        form->SetTop(kWindowAt.y);
        form->Show();
    }
    void BringTo(Size size) {
        switch (size) {
            case Size::Wide:
                break;
            case Size::Narrow:
                ClickOn("Image12");
                break;
            case Size::NarrowWideArea:
                DoubleClickOn("Label5");
                break;
            case Size::Icon:
                RegWriteInteger(Settings(), "HidetoIcon", 1);
                DoubleClickOn("Label5");
                break;
            case Size::IconByImage1:
                RegWriteInteger(Settings(), "HidetoIcon", 1);
                DoubleClickOn("Image1");
                break;
        }
        PointTo(kFarAway);
    }

    // --- The pointer and the buttons, delivered as the system delivers them --------------------------

    ui::Form* WindowHoldingTheMouse() const {
        for (ui::Form* w : Windows())
            if (w->Peer() && static_cast<CapturePeer*>(w->Peer())->holdsMouse) return w;
        return nullptr;
    }
    ui::Form* WindowAt(Point s) const {
        for (ui::Form* w : Windows())
            if (w->Visible() && s.x >= w->Left() && s.x < w->Left() + w->Width() && s.y >= w->Top() &&
                s.y < w->Top() + w->Height())
                return w;
        return nullptr;
    }
    ui::Form* Receiver() const {
        ui::Form* holder = WindowHoldingTheMouse();
        return holder ? holder : WindowAt(pointer);
    }
    static Point ClientOf(const ui::Form& w, Point s) { return {s.x - w.Left(), s.y - w.Top()}; }

    void PointTo(Point s) {
        pointer = s;
        system.cursor = {s.x, s.y};
        ui::Form* under = Receiver();
        if (entered && entered != under) entered->Mouse().LeaveForm();
        entered = under;
        if (under) under->Mouse().Move(ClientOf(*under, s), held);
    }
    bool& Held(MouseButton b) {
        return b == MouseButton::Left ? held.left : b == MouseButton::Right ? held.right : held.middle;
    }
    void Press(MouseButton b, bool isDouble = false) {
        Held(b) = true;
        if (ui::Form* w = Receiver()) w->Mouse().ButtonDown(ClientOf(*w, pointer), b, isDouble, held);
    }
    void Release(MouseButton b) {
        Held(b) = false;
        if (ui::Form* w = Receiver()) w->Mouse().ButtonUp(ClientOf(*w, pointer), b, held);
    }
    void DoubleClick(MouseButton b = MouseButton::Left) {
        Press(b);
        Release(b);
        Press(b, true);
        Release(b);
    }

    // The middle of a control of the main window, on the screen.
    Point ScreenOf(const std::string& name) const {
        const ui::Control& c = Ctl(name);
        const Point o = c.FormOrigin();
        return {form->Left() + o.x + c.Width() / 2, form->Top() + o.y + c.Height() / 2};
    }
    void ClickOn(const std::string& name) {
        PointTo(ScreenOf(name));
        Press(MouseButton::Left);
        Release(MouseButton::Left);
    }
    void DoubleClickOn(const std::string& name) {
        PointTo(ScreenOf(name));
        DoubleClick();
    }
    void Tick() { form->Timer_AutoHide.Fire(); }
    // The main window shown and the icon window hidden, or the other way round.
    void ExpectMainWindowShown(bool shown) const {
        EXPECT_EQ(form->Visible(), shown);
        EXPECT_EQ(icon->Visible(), !shown);
    }

    // The text the window's tooltip shows: the hovered control's hint while its hint display is on.
    std::string HintShown() const {
        const ui::Control* c = form->Mouse().Hovered();
        return c && c->ShowHint() ? c->Hint() : std::string();
    }

    Point Position() const { return {form->Left(), form->Top()}; }
    Point WindowSize() const { return {form->Width(), form->Height()}; }
    Point PanelPlace() const { return {form->Panel1->Left(), form->Panel1->Top()}; }
    int Stored(const char* name) const { return RegReadInteger(Settings(), name); }

    std::vector<ui::Form*> Windows() const { return {form.get(), icon.get()}; }

    CaptureBacking peers;
    ui::ShiftState held;
    Point pointer;
    ui::Form* entered = nullptr;
};

// The drag controls a user can reach at each size, and those the window's size keeps out of reach
// (Image167 lies below the window's height, Label8 is hidden).
struct Reach {
    Size size;
    std::vector<const char*> reachable, outOfReach;
};
const Reach kReach[] = {
    {Size::Wide,
     {"Image1", "Image11", "Image12", "Label5", "Label6", "Label79", "Label80", "Image168"},
     {"Image167", "Label8"}},
    {Size::Narrow, {"Image1", "Image11", "Image12", "Label5"}, {"Label6", "Label79", "Label80", "Image168"}},
    {Size::Icon, {"Image1"}, {"Image11", "Image12", "Label5"}},
    {Size::IconByImage1, {"Image1"}, {"Image11", "Image12", "Label5"}},
};

TEST_F(MousePathsTest, EachHeldButtonMovesTheWindowWithThePointerAndTheMiddleButtonMovesNothing) {
    struct Buttons {
        const char* what;
        std::vector<MouseButton> press;
        int times;  // how far the window moves per pointer offset
    };
    const Buttons buttons[] = {
        {"left", {MouseButton::Left}, 1},
        {"right", {MouseButton::Right}, 1},
        {"both", {MouseButton::Left, MouseButton::Right}, 2},
        {"right, then left", {MouseButton::Right, MouseButton::Left}, 2},
        {"middle", {MouseButton::Middle}, 0},
    };
    for (const Reach& reach : kReach)
        for (const char* control : reach.reachable)
            for (const Buttons& b : buttons) {
                SCOPED_TRACE(std::string(Name(reach.size)) + ", " + control + ", " + b.what);
                StartAt(reach.size);
                const Point size = WindowSize();
                const Point start = ScreenOf(control);
                PointTo(start);
                for (MouseButton button : b.press) Press(button);
                EXPECT_EQ(WindowHoldingTheMouse(), form.get());
                // Small steps, as a hand moves: the pointer stays on the control, which moves with the
                // window.
                const int steps = b.times == 2 ? 1 : 10;
                for (int i = 1; i <= steps; ++i) PointTo({start.x + 3 * i, start.y + 2 * i});
                EXPECT_EQ(Position(),
                          (Point{kWindowAt.x + 3 * steps * b.times, kWindowAt.y + 2 * steps * b.times}));
                // A flick off the control, even out of the window: the window holds the mouse, and the
                // control still gets the move. (Not from the swap pictures, which shrink as the pointer
                // leaves them.)
                const std::string name = control;
                if (b.times == 1 && name != "Image1" && name != "Image12") {
                    const Point now = Position();
                    PointTo({pointer.x + 200, pointer.y + 300});
                    EXPECT_EQ(Position(), (Point{now.x + 200, now.y + 300}));
                }
                // Releasing one of two buttons keeps the mouse held for the other.
                Release(b.press.front());
                EXPECT_EQ(WindowHoldingTheMouse(), b.press.size() > 1 ? form.get() : nullptr);
                for (std::size_t i = 1; i < b.press.size(); ++i) Release(b.press[i]);
                EXPECT_EQ(WindowHoldingTheMouse(), nullptr);
                if (name != "Image12") {  // whose left release toggles the column
                    EXPECT_EQ(WindowSize(), size);
                }
            }
}

TEST_F(MousePathsTest, ADragControlOutsideTheWindowsSizeCannotBeReached) {
    for (const Reach& reach : kReach)
        for (const char* control : reach.outOfReach) {
            SCOPED_TRACE(std::string(Name(reach.size)) + ", " + control);
            StartAt(reach.size);
            const Point size = WindowSize(), panel = PanelPlace();
            const int phase = Stored("HidetoIcon");
            const Point at = ScreenOf(control);
            PointTo(at);
            Press(MouseButton::Left);
            PointTo({at.x + 30, at.y + 20});
            Release(MouseButton::Left);
            PointTo(at);
            DoubleClick();
            EXPECT_EQ(Position(), kWindowAt);
            EXPECT_EQ(WindowSize(), size);
            EXPECT_EQ(PanelPlace(), panel);
            EXPECT_EQ(Stored("HidetoIcon"), phase);
        }
}

TEST_F(MousePathsTest, ALeftDoubleClickTogglesTheIconSizeByTheStoredPhaseAndTheControlsVariant) {
    struct Case {
        Size from;
        std::vector<const char*> controls;
        int phase;  // "HidetoIcon" before the double click
        Point size, panel;
        int hidetoIcon, settings, mainWidth;
    };
    const std::vector<const char*> variantA = {"Label5",  "Label6",  "Label79",
                                               "Label80", "Image11", "Image168"};
    const Case cases[] = {
        // Phase 0 restores the narrow size and closes the settings column; only Image1 sets MainWidth.
        {Size::Wide, variantA, 0, {312, 657}, {4, 25}, 1, 0, 663},
        {Size::Wide, {"Image1"}, 0, {312, 657}, {4, 25}, 1, 0, 312},
        {Size::Narrow, {"Label5", "Image11"}, 0, {312, 657}, {4, 25}, 1, 0, 312},
        {Size::Narrow, {"Image1"}, 0, {312, 657}, {4, 25}, 1, 0, 312},
        {Size::NarrowWideArea, {"Label5", "Image11"}, 0, {312, 657}, {4, 25}, 1, 0, 663},
        {Size::NarrowWideArea, {"Image1"}, 0, {312, 657}, {4, 25}, 1, 0, 312},
        {Size::Icon, {"Image1"}, 0, {312, 657}, {4, 25}, 1, 0, 312},
        {Size::IconByImage1, {"Image1"}, 0, {312, 657}, {4, 25}, 1, 0, 312},
        // Phase 1 shrinks to 37 by 37 and leaves "Settings" and MainWidth alone.
        {Size::Wide, variantA, 1, {37, 37}, {2, 1}, 0, 1, 663},
        {Size::Wide, {"Image1"}, 1, {37, 37}, {-1, -1}, 0, 1, 663},
        {Size::Narrow, {"Label5", "Image11"}, 1, {37, 37}, {2, 1}, 0, 0, 312},
        {Size::Narrow, {"Image1"}, 1, {37, 37}, {-1, -1}, 0, 0, 312},
        {Size::NarrowWideArea, {"Label5"}, 1, {37, 37}, {2, 1}, 0, 0, 663},
        {Size::Icon, {"Image1"}, 1, {37, 37}, {-1, -1}, 0, 1, 663},
        // The settings picture has no double click: its first click toggles the column, the second press
        // of a double click clicks nothing.
        {Size::Wide, {"Image12"}, 0, {312, 657}, {6, 25}, 0, 0, 312},
        {Size::Wide, {"Image12"}, 1, {312, 657}, {6, 25}, 1, 0, 312},
        {Size::Narrow, {"Image12"}, 1, {663, 657}, {6, 25}, 1, 1, 663},
    };
    for (const Case& c : cases)
        for (const char* control : c.controls) {
            SCOPED_TRACE(std::string(Name(c.from)) + ", " + control + ", phase " + std::to_string(c.phase));
            StartAt(c.from);
            RegWriteInteger(Settings(), "HidetoIcon", c.phase);
            DoubleClickOn(control);
            EXPECT_EQ(WindowSize(), c.size);
            EXPECT_EQ(PanelPlace(), c.panel);
            EXPECT_EQ(Stored("HidetoIcon"), c.hidetoIcon);
            EXPECT_EQ(Stored("Settings"), c.settings);
            EXPECT_EQ(form->MainWidth, c.mainWidth);
            EXPECT_EQ(Position(), kWindowAt);
            EXPECT_TRUE(form->Visible());
        }
}

TEST_F(MousePathsTest, ARightOrMiddleDoubleClickTogglesNothing) {
    for (const char* control : {"Image1", "Label5", "Image11"})
        for (MouseButton b : {MouseButton::Right, MouseButton::Middle}) {
            SCOPED_TRACE(std::string(control) + (b == MouseButton::Right ? ", right" : ", middle"));
            StartAt(Size::Wide);
            PointTo(ScreenOf(control));
            DoubleClick(b);
            EXPECT_EQ(WindowSize(), (Point{663, 657}));
            EXPECT_EQ(PanelPlace(), (Point{6, 25}));
            EXPECT_EQ(Stored("HidetoIcon"), 0);
            EXPECT_EQ(Stored("Settings"), 1);
        }
}

// With AutoHide checked, the window collapses once the pointer, having entered it, is outside the area of
// MainWidth by 657 from the window's corner, whatever its current size; the icon brings it back.
TEST_F(MousePathsTest, AutoHideCollapsesOutsideTheAreaOfMainWidthAtEachSizeAndTheIconBringsItBack) {
    struct Case {
        Size size;
        Point windowSize;
        int mainWidth;
        std::vector<Point> inside, outside;  // the window at (500, 100)
    };
    const Case cases[] = {
        {Size::Wide,
         {663, 657},
         663,
         {{499, 101}, {1163, 757}},
         {{1164, 400}, {498, 400}, {700, 100}, {700, 758}}},
        {Size::Narrow,
         {312, 657},
         312,
         {{499, 101}, {812, 757}},
         {{813, 400}, {498, 400}, {700, 100}, {700, 758}}},
        // Beyond the window's right edge but within the area: the pointer roams there freely.
        {Size::NarrowWideArea, {312, 657}, 663, {{1163, 757}, {900, 400}}, {{1164, 400}, {700, 758}}},
        {Size::Icon,
         {37, 37},
         663,
         {{499, 101}, {1163, 757}, {600, 500}},
         {{1164, 400}, {700, 100}, {700, 758}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.size));
        StartAt(Size::Wide);
        ClickOn("CheckBox5");  // collapses at once
        ExpectMainWindowShown(false);
        EXPECT_EQ(Stored("AutoHide"), 1);
        PointTo(kOnIcon);
        ASSERT_TRUE(form->Visible());
        EXPECT_FALSE(icon->Visible());
        // Into the window, then to its size as a user takes it there.
        PointTo(ScreenOf("Label5"));
        BringTo(c.size);
        ASSERT_EQ(WindowSize(), c.windowSize);
        ASSERT_EQ(form->MainWidth, c.mainWidth);
        ASSERT_TRUE(form->CheckBox5->Checked());

        for (Point p : c.inside) {
            SCOPED_TRACE("inside " + std::to_string(p.x) + "," + std::to_string(p.y));
            PointTo(p);
            Tick();
            ExpectMainWindowShown(true);
        }
        for (Point p : c.outside) {
            SCOPED_TRACE("outside " + std::to_string(p.x) + "," + std::to_string(p.y));
            PointTo(p);
            Tick();
            ExpectMainWindowShown(false);
            Tick();  // collapsed, it stays so
            EXPECT_FALSE(form->Visible());

            PointTo(kOnIcon);  // back at its last place and size
            ExpectMainWindowShown(true);
            EXPECT_EQ(Position(), kWindowAt);
            EXPECT_EQ(WindowSize(), c.windowSize);
            // Until the pointer has entered the window, no tick collapses it.
            Tick();
            PointTo(kFarAway);
            Tick();
            EXPECT_TRUE(form->Visible());
            PointTo(ScreenOf("Image1"));  // in the window at every size
            PointTo(p);
        }
        Tick();
        EXPECT_FALSE(form->Visible());
    }
}

TEST_F(MousePathsTest, TheIconWindowRestoresOnlyWhenThePointerEntersItsPicture) {
    StartAt(Size::Wide);
    ClickOn("CheckBox5");
    // The window's bottom row lies under its 64 by 64 picture and is white: no picture there.
    PointTo({kOnIcon.x, 508 + 64});
    ExpectMainWindowShown(false);
    PointTo(kOnIcon);
    ExpectMainWindowShown(true);
}

TEST_F(MousePathsTest, UncheckingAutoHideShowsTheWindowAndNoTickCollapsesIt) {
    StartAt(Size::Wide);
    ClickOn("CheckBox5");
    PointTo(kOnIcon);
    ClickOn("CheckBox5");
    EXPECT_FALSE(form->CheckBox5->Checked());
    EXPECT_EQ(Stored("AutoHide"), 0);
    PointTo(kFarAway);
    Tick();
    ExpectMainWindowShown(true);
}

// The variant B shrink ends auto-hide, so the small square never collapses; a variant A shrink keeps it.
TEST_F(MousePathsTest, TheShrinkOfImage1EndsAutoHideAndTheOtherShrinkKeepsIt) {
    for (const char* control : {"Image1", "Label5"}) {
        SCOPED_TRACE(control);
        const bool ends = std::string(control) == "Image1";
        StartAt(Size::Wide);
        ClickOn("CheckBox5");
        PointTo(kOnIcon);
        RegWriteInteger(Settings(), "HidetoIcon", 1);
        DoubleClickOn(control);
        ASSERT_EQ(WindowSize(), (Point{37, 37}));
        EXPECT_EQ(form->CheckBox5->Checked(), !ends);
        EXPECT_EQ(Stored("AutoHide"), ends ? 0 : 1);
        ExpectMainWindowShown(true);
        PointTo(kFarAway);
        Tick();
        ExpectMainWindowShown(ends);
    }
}

TEST_F(MousePathsTest, TheSwapPicturesGrowWhileHoveredAndReturnWhenThePointerLeavesTheWindow) {
    struct Case {
        Size size;
        const char* picture;
        int grow, shift;
    };
    const Case cases[] = {
        {Size::Wide, "Image1", 12, 5},   {Size::Wide, "Image12", 10, 5},
        {Size::Wide, "Image22", 10, 5},  {Size::Wide, "Image23", 0, 2},
        {Size::Narrow, "Image1", 12, 5}, {Size::Narrow, "Image22", 10, 5},
        {Size::Icon, "Image1", 12, 5},   {Size::IconByImage1, "Image1", 12, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.size)) + ", " + c.picture);
        StartAt(c.size);
        const ui::Rect design = Ctl(c.picture).Bounds();
        PointTo(ScreenOf(c.picture));
        const ui::Rect hovered = Ctl(c.picture).Bounds();
        EXPECT_EQ(hovered.left, design.left - c.shift);
        EXPECT_EQ(hovered.top, design.top - c.shift);
        EXPECT_EQ(hovered.width, design.width + c.grow);
        EXPECT_EQ(hovered.height, design.height + c.grow);
        PointTo({form->Left() + form->Width() + 5, form->Top() + 10});
        const ui::Rect after = Ctl(c.picture).Bounds();
        EXPECT_EQ(after.left, design.left);
        EXPECT_EQ(after.top, design.top);
        EXPECT_EQ(after.width, design.width);
        EXPECT_EQ(after.height, design.height);
    }
}

// The tooltip shows a hovered control's hint while its display is on; "ShowHint" switches the pictures',
// not the labels' or the buttons'.
TEST_F(MousePathsTest, TheHoveredControlsHintShowsAsShowHintSays) {
    struct Hover {
        const char* control;
        std::string hint;
        bool picture;  // follows "ShowHint"
    };
    const Hover hovers[] = {
        {"Image1", kImage1Hint, true},
        {"Image12", "Settings", true},
        {"Image22", "Close Window", true},
        {"Image149", "1x Click - Do a [Duck] SEARCH from ANY SELECTED TEXT.", true},  // its first line
        {"Image11", kDragHint, true},
        {"Image168", kDragHint, true},
        {"Label5", kDragHint, false},
        {"Label80", kDragHint, false},
        {"Button10", "More Buttons", false},
        {"Image84", "", true},  // the translation pictures carry none
        {"Label28", "", false},
    };
    auto expectHints = [&](bool picturesOn) {
        for (const Hover& h : hovers) {
            SCOPED_TRACE(h.control);
            PointTo(ScreenOf(h.control));
            EXPECT_EQ(form->Mouse().Hovered(), &Ctl(h.control));
            const std::string shown = HintShown();
            EXPECT_EQ(shown.substr(0, shown.find("\r\n", h.hint.size())),
                      h.picture && !picturesOn ? "" : h.hint);
        }
    };
    StartAt(Size::Wide);
    {
        SCOPED_TRACE("first start");
        expectHints(true);
    }
    ClickOn("CheckBox2");
    EXPECT_EQ(Stored("ShowHint"), 0);
    {
        SCOPED_TRACE("ShowHint unchecked");
        expectHints(false);
    }
    ClickOn("CheckBox2");
    EXPECT_EQ(Stored("ShowHint"), 1);
    {
        SCOPED_TRACE("ShowHint checked again");
        expectHints(true);
    }
    // A start with "ShowHint" stored 0 switches the pictures off from the start.
    RegWriteInteger(Settings(), "ShowHint", 0);
    Restart();
    {
        SCOPED_TRACE("started with ShowHint 0");
        expectHints(false);
    }
}

TEST_F(MousePathsTest, TheSmallSquareShowsImage1sHintAndNothingElse) {
    for (Size size : {Size::Icon, Size::IconByImage1}) {
        SCOPED_TRACE(Name(size));
        StartAt(size);
        PointTo(ScreenOf("Image1"));
        EXPECT_EQ(HintShown(), kImage1Hint);
        PointTo(ScreenOf("Label5"));  // outside the square
        EXPECT_EQ(form->Mouse().Hovered(), nullptr);
    }
}

}  // namespace
}  // namespace selvane

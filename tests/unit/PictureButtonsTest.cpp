#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "fakes/FakeActionHost.h"
#include "fakes/MainWindowFixture.h"
#include "services/Catalogue.h"
#include "shell/BindingTables.h"

namespace selvane {
namespace {

// What a click action found when it ran: the button selector, the latch, and who sent it.
struct ActionRun {
    bool left, right;
    int latch;
    bool sentByMainWindow;
    bool buttonStillDown;
};

class PictureButtonsTest : public ::testing::Test, protected testing::MainWindowFixture {
  protected:
    void SetUp() override {
        StartAndLayOut();
        form->Show();
    }

    // Puts a recording action in place of the picture's real click action.
    void Record(const std::string& name) {
        Ctl(name).OnClick = [this](ui::Control& sender) {
            runs.push_back({form->RadioButton11->Checked(), form->RadioButton12->Checked(), form->ClickLatch,
                            &sender == form.get(), buttonDown});
        };
    }
    // The middle of the lower half: inside the picture before and after its hover shift, and below the
    // picture column, which covers the top of the translation sets.
    ui::Point Target(const std::string& name) const {
        const ui::Control& c = Ctl(name);
        ui::Point p = c.FormOrigin();
        return {p.x + c.Width() / 2, p.y + c.Height() * 3 / 4};
    }
    // The pointer moves onto the picture (its enter handler runs), so later presses land on it.
    ui::Point Over(const std::string& name) {
        ui::Point p = Target(name);
        form->Mouse().Move(p, {});
        EXPECT_EQ(form->Mouse().HitTest(p), &Ctl(name)) << name << " is covered";
        return p;
    }
    void Down(ui::Point p, ui::MouseButton b = ui::MouseButton::Left, bool dbl = false) {
        buttonDown = true;
        form->Mouse().ButtonDown(p, b, dbl, {});
    }
    void Up(ui::Point p, ui::MouseButton b = ui::MouseButton::Left) {
        buttonDown = false;
        form->Mouse().ButtonUp(p, b, {});
    }
    void ClickAt(ui::Point p, ui::MouseButton b = ui::MouseButton::Left, bool dbl = false) {
        Down(p, b, dbl);
        Up(p, b);
    }
    bool Left() const { return form->RadioButton11->Checked(); }
    bool Right() const { return form->RadioButton12->Checked(); }

    std::vector<ActionRun> runs;
    bool buttonDown = false;
    const ui::Point outside{650, 20};  // the settings column, no picture
};

TEST_F(PictureButtonsTest, ALeftClickRunsTheActionOnceAsALeftClickAndReleasesTheLatch) {
    EXPECT_FALSE(Left());
    EXPECT_FALSE(Right());
    for (const char* name : {"Image2", "Image10", "Image84", "Image150", "Image173", "Image27", "Image28"}) {
        SCOPED_TRACE(name);
        runs.clear();
        Record(name);
        ClickAt(Over(name));
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_TRUE(runs[0].left);
        EXPECT_FALSE(runs[0].right);
        EXPECT_EQ(runs[0].latch, 1);
        EXPECT_FALSE(runs[0].buttonStillDown);
        EXPECT_EQ(form->ClickLatch, 0);
    }
}

TEST_F(PictureButtonsTest, ARightPressRunsTheActionAtOnceWithTheMainWindowAsSender) {
    Record("Image150");
    ui::Point p = Over("Image150");
    Down(p, ui::MouseButton::Right);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].right);
    EXPECT_FALSE(runs[0].left);
    EXPECT_EQ(runs[0].latch, 1);
    EXPECT_TRUE(runs[0].buttonStillDown);
    EXPECT_TRUE(runs[0].sentByMainWindow);
    EXPECT_EQ(form->ClickLatch, 1);
    Up(p, ui::MouseButton::Right);
    EXPECT_EQ(runs.size(), 1u);
    EXPECT_EQ(form->ClickLatch, 0);
}

TEST_F(PictureButtonsTest, ALeftPressReleasedOutsideRunsNothingButStillReleasesTheLatch) {
    Record("Image14");
    Down(Over("Image14"));
    ui::ShiftState held;
    held.left = true;
    form->Mouse().Move(outside, held);
    Up(outside);
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(form->ClickLatch, 0);
    EXPECT_TRUE(Left());
}

TEST_F(PictureButtonsTest, ARightPressDuringAHeldLeftPressIsIgnored) {
    Record("Image14");
    ui::Point p = Over("Image14");
    Down(p);
    Down(p, ui::MouseButton::Right);
    EXPECT_TRUE(runs.empty());
    EXPECT_FALSE(Right());
    Up(p);  // the left release: the framework's click, as a left click
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].left);
}

// A left release runs the action only after a left press that the same picture took, also when its press
// handler ignored that press (the latch was set); the release clears the latch in every case.
TEST_F(PictureButtonsTest, ALeftReleaseClicksOnlyAfterALeftPressOnTheSamePicture) {
    struct Case {
        const char* before;  // what came before the left release over Image150
        std::function<void(ui::Point target, ui::Point other)> run;
        bool clicks;
    };
    const Case cases[] = {
        {"nothing: the press went to a window that was in front", [](ui::Point, ui::Point) {}, false},
        {"a right click on another picture",
         [this](ui::Point, ui::Point other) { ClickAt(other, ui::MouseButton::Right); }, false},
        {"a right click on the same picture",
         [this](ui::Point target, ui::Point) { ClickAt(target, ui::MouseButton::Right); }, false},
        {"a left press on another picture, hidden while held",
         [this](ui::Point, ui::Point other) {
             Down(other);
             Ctl("Image2").SetVisible(false);
         },
         false},
        {"a left press on the same picture that its handler ignored",
         [this](ui::Point target, ui::Point) {
             form->ClickLatch = 1;
             Down(target);
         },
         true},
        {"a left press on the same picture", [this](ui::Point target, ui::Point) { Down(target); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        StartAndLayOut();
        form->Show();
        runs.clear();
        Record("Image150");
        const ui::Point other = Over("Image2");
        const ui::Point target = Over("Image150");
        c.run(target, other);
        runs.clear();  // what a right press ran itself
        form->Mouse().Move(target, {});
        Up(target);
        EXPECT_EQ(runs.size(), c.clicks ? 1u : 0u);
        EXPECT_EQ(form->ClickLatch, 0);
    }
}

TEST_F(PictureButtonsTest, AMiddlePressDoesNothingAndItsReleaseClearsTheLatch) {
    Record("Image14");
    ui::Point p = Over("Image14");
    form->ClickLatch = 1;
    Down(p, ui::MouseButton::Middle);
    EXPECT_TRUE(runs.empty());
    EXPECT_FALSE(Left());
    EXPECT_FALSE(Right());
    Up(p, ui::MouseButton::Middle);
    EXPECT_EQ(form->ClickLatch, 0);
    ClickAt(p, ui::MouseButton::Middle);
    EXPECT_TRUE(runs.empty());
}

TEST_F(PictureButtonsTest, ALeftDoubleClickRunsTheActionOnceThenHidesTheWindowUnlessAutoHide) {
    for (bool autoHide : {false, true}) {
        SCOPED_TRACE(autoHide ? "AutoHide" : "no AutoHide");
        runs.clear();
        form->CheckBox5->SetChecked(autoHide);
        form->Show();  // checking AutoHide collapses the window; the icon brings it back
        Record("Image173");
        ui::Point p = Over("Image173");
        ClickAt(p);
        ClickAt(p, ui::MouseButton::Left, true);
        EXPECT_EQ(runs.size(), 1u);
        EXPECT_EQ(form->Visible(), autoHide);
        EXPECT_TRUE(Left());
    }
}

TEST_F(PictureButtonsTest, AHiddenWindowLeavesItsPictureAtItsDesignPlaceWithTheLatchReleased) {
    const ui::Rect design = Ctl("Image173").Bounds();
    ui::Point p = Over("Image173");
    ClickAt(p);
    ClickAt(p, ui::MouseButton::Left, true);
    ASSERT_FALSE(form->Visible());
    const ui::Rect now = Ctl("Image173").Bounds();
    EXPECT_EQ(now.left, design.left);
    EXPECT_EQ(now.top, design.top);
    EXPECT_EQ(form->ClickLatch, 0);
}

// Every catalogue picture, pressed through the window, runs the action of its own catalogue row for the
// button pressed, as the catalogue runs it from the desktop's state before the press; the left double click
// runs it once and hides the window. The window has its design size, where Image167 shows too; Image6, hidden
// at every start, is shown so that its bindings are pressed as well.
TEST_F(PictureButtonsTest, EveryCataloguePictureRunsItsOwnActionForEachButtonAndADoubleClickHides) {
    // The trace of the picture's own action for one button, run straight from the catalogue.
    auto actionTrace = [this](const char* picture, bool left, bool right) {
        testing::FakeDesktop copy = desktop;
        copy.trace.clear();
        testing::FakeActionHost host;  // the window's options at the first start
        host.left = left;
        host.right = right;
        services::RunPictureClick(picture, copy, host);
        return copy.trace;
    };
    Ctl("Image6").SetVisible(true);
    for (const char* name : services::CataloguePictures()) {
        SCOPED_TRACE(name);
        form->Show();
        form->SetWidth(1453);
        form->SetHeight(917);
        ShowGroup(Ctl(name).Parent()->Name());
        const bool dragged =
            std::find(std::begin(kDraggedCataloguePictures), std::end(kDraggedCataloguePictures),
                      std::string(name)) != std::end(kDraggedCataloguePictures);
        const ui::Point p = Over(name);

        // Image167 is dragged, not pressed: its press sets neither the latch nor a button selector, so its
        // clicks run its row for the button that the last press of a service picture left checked (here a
        // right press), and a right press only anchors a drag.
        if (dragged) form->RadioButton12->SetChecked(true);
        std::vector<std::string> leftAction = actionTrace(name, !dragged, dragged);
        ASSERT_FALSE(leftAction.empty());
        desktop.trace.clear();
        ClickAt(p);
        EXPECT_EQ(desktop.trace, leftAction) << name << ": left click";

        const std::vector<std::string> rightAction =
            dragged ? std::vector<std::string>{} : actionTrace(name, false, true);
        desktop.trace.clear();
        ClickAt(p, ui::MouseButton::Right);
        EXPECT_EQ(desktop.trace, rightAction) << name << ": right press";

        // Image167's double click toggles the icon size instead of hiding: the window narrows.
        leftAction = actionTrace(name, !dragged, dragged);
        desktop.trace.clear();
        ClickAt(p);
        ClickAt(p, ui::MouseButton::Left, true);
        EXPECT_EQ(desktop.trace, leftAction) << name << ": left double click";
        EXPECT_EQ(form->Visible(), dragged) << name << ": left double click";
        EXPECT_EQ(form->Width(), dragged ? kNarrowWidth : 1453) << name << ": left double click";
        EXPECT_EQ(form->ClickLatch, 0) << name;
    }
}

TEST_F(PictureButtonsTest, ARightDoubleClickRunsTheActionTwiceAndHidesNothing) {
    Ctl<ui::RadioButton>("RadioButton16").SetChecked(true);  // the Dutch set
    Record("Image100");
    ui::Point p = Over("Image100");
    ClickAt(p, ui::MouseButton::Right);
    ClickAt(p, ui::MouseButton::Right, true);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[1].right);
    EXPECT_TRUE(form->Visible());
}

TEST_F(PictureButtonsTest, TheCopyPictureDoubleClickCopiesTwiceAndMergesWithoutHiding) {
    desktop.selection = "alpha";
    ui::Point p = Over("Image28");
    ClickAt(p);
    ClickAt(p, ui::MouseButton::Left, true);
    EXPECT_TRUE(form->Visible());
    EXPECT_EQ(desktop.Effects(), (std::vector<std::string>{"\"^c\"", "\"^c\"", "put alpha ", "\"{right}\""}));
    EXPECT_EQ(form->MergeBuffer, "alpha ");
}

TEST_F(PictureButtonsTest, PicturesWithoutThePressFamilyRunNothingOnTheRightButton) {
    for (const char* name : {"Image23", "Image24", "Image25", "Image26", "Image29", "Image30", "Image31",
                             "Image12", "Image22"}) {
        SCOPED_TRACE(name);
        Record(name);
        ClickAt(Over(name), ui::MouseButton::Right);
        EXPECT_TRUE(runs.empty());
        EXPECT_FALSE(Right());
        EXPECT_EQ(form->ClickLatch, 0);
    }
    desktop.trace.clear();
    ClickAt(Over("Image23"));  // a left click runs it
    EXPECT_EQ(runs.size(), 1u);
}

TEST_F(PictureButtonsTest, HoverShiftsByItsFamilyAndTheLeaveReturnsExactlyToTheDesignPlace) {
    const struct {
        const char* picture;
        int dx, dy;
        bool leaveClearsLatch;
    } cases[] = {
        {"Image2", 5, 5, true},  {"Image91", 5, 5, true},  {"Image172", 5, 5, true},
        {"Image10", 6, 5, true}, {"Image21", 6, 5, true},  {"Image27", 2, 2, true},
        {"Image28", 2, 2, true}, {"Image23", 2, 2, false}, {"Image31", 2, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        const ui::Rect design = Ctl(c.picture).Bounds();
        Over(c.picture);
        EXPECT_EQ(Ctl(c.picture).Left(), design.left - c.dx);
        EXPECT_EQ(Ctl(c.picture).Top(), design.top - c.dy);
        form->ClickLatch = 1;
        form->Mouse().Move(outside, {});
        const ui::Rect after = Ctl(c.picture).Bounds();
        EXPECT_EQ(after.left, design.left);
        EXPECT_EQ(after.top, design.top);
        EXPECT_EQ(after.width, design.width);
        EXPECT_EQ(form->ClickLatch, c.leaveClearsLatch ? 0 : 1);
    }
}

TEST_F(PictureButtonsTest, TheSwapPicturesShowTheLargerStoreImageWhileHoveredAndTheirDesignAfter) {
    const struct {
        const char* picture;
        const char* hover;
        const char* normal;  // holds the design image
        int grow;
    } cases[] = {{"Image1", "Image32", "Image33", 12},
                 {"Image12", "Image52", "Image53", 10},
                 {"Image22", "Image72", "Image73", 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        auto& picture = Ctl<ui::Image>(c.picture);
        const ui::Rect design = picture.Bounds();
        Over(c.picture);
        EXPECT_EQ(picture.Picture(), Ctl<ui::Image>(c.hover).Picture());
        EXPECT_EQ(picture.Width(), design.width + c.grow);
        EXPECT_EQ(picture.Height(), design.height + c.grow);
        EXPECT_EQ(picture.Left(), design.left - 5);
        EXPECT_EQ(picture.Top(), design.top - 5);
        form->Mouse().Move(outside, {});
        EXPECT_EQ(picture.Picture(), Ctl<ui::Image>(c.normal).Picture());
        const ui::Rect after = picture.Bounds();
        EXPECT_EQ(after.left, design.left);
        EXPECT_EQ(after.top, design.top);
        EXPECT_EQ(after.width, design.width);
        EXPECT_EQ(after.height, design.height);
    }
}

TEST_F(PictureButtonsTest, TheDragPicturesAndTheDecorationNeitherShiftNorLatch) {
    // At its design size the window shows Image167, which has a catalogue row for its click.
    form->SetWidth(1453);
    form->SetHeight(917);
    for (const char* name : {"Image11", "Image167", "Image168", "Image199"}) {
        SCOPED_TRACE(name);
        const ui::Rect design = Ctl(name).Bounds();
        ui::Point p = Over(name);
        EXPECT_EQ(Ctl(name).Left(), design.left);
        Down(p, ui::MouseButton::Right);
        EXPECT_EQ(form->ClickLatch, 0);
        EXPECT_FALSE(Right());
        Up(p, ui::MouseButton::Right);
        form->Mouse().Move(outside, {});
    }
}

}  // namespace
}  // namespace selvane

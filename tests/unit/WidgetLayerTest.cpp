/*
 * Exercises the widget layer on a form with pictures, panels and radio buttons. The form's mouse
 * dispatcher turns presses and releases into down, click, double-click and up events in a fixed
 * order, and it sends enter and leave as the pointer moves. Radio buttons uncheck only siblings
 * under the same parent. The form keeps a name registry that throws logic_error for duplicate,
 * unknown or wrongly typed names. Dispatch and ReportCurrentException send error text to the
 * installed backing.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/headless/HeadlessBacking.h"

namespace selvane::ui {
namespace {

// A form with one picture at (10, 10) 32x32, a second one at (50, 10) and a group of three radio buttons;
// every event of the first picture is logged.
struct Fixture {
    // Members initialise in declaration order, so each panel exists before the radio buttons that
    // name it as parent.
    Form form{"F"};
    Image& pic = form.Add<Image>("Pic", nullptr);
    Image& pic2 = form.Add<Image>("Pic2", nullptr);
    Panel& group = form.Add<Panel>("Group", nullptr);
    RadioButton& a = form.Add<RadioButton>("A", &group);
    RadioButton& b = form.Add<RadioButton>("B", &group);
    Panel& other = form.Add<Panel>("Other", nullptr);
    RadioButton& c = form.Add<RadioButton>("C", &other);
    std::vector<std::string> log;

    Fixture() {
        form.SetBounds(0, 0, 300, 300);
        form.Show();
        pic.SetBounds(10, 10, 32, 32);
        pic2.SetBounds(50, 10, 32, 32);
        // The group covers x 100–200 and the other panel x 200–300, both at y 0–100, so (250, 250)
        // lies on the form alone.
        group.SetBounds(100, 0, 100, 100);
        other.SetBounds(200, 0, 100, 100);
        pic.OnMouseDown = [&](Control&, MouseButton button, ShiftState s, int, int) {
            log.push_back(std::string(s.doubleClick ? "dbl-" : "") +
                          (button == MouseButton::Left ? "down-L" : "down-R"));
        };
        pic.OnMouseUp = [&](Control&, MouseButton, ShiftState, int, int) { log.push_back("up"); };
        pic.OnClick = [&](Control&) { log.push_back("click"); };
        pic.OnDblClick = [&](Control&) { log.push_back("dblclick"); };
        pic.OnMouseEnter = [&](Control&) { log.push_back("enter"); };
        pic.OnMouseLeave = [&](Control&) { log.push_back("leave"); };
        // r is captured by value so each handler logs its own name, with + or - for the state
        // after the change.
        for (RadioButton* r : {&a, &b, &c})
            r->OnChange = [&, r](Control&) { log.push_back(r->Name() + (r->Checked() ? "+" : "-")); };
    }
    void Down(int x, int y, MouseButton button = MouseButton::Left, bool dbl = false) {
        // Coordinates are form coordinates; dbl marks the press as the second press of a double
        // click.
        form.Mouse().ButtonDown({x, y}, button, dbl, {});
    }
    void Up(int x, int y, MouseButton button = MouseButton::Left) {
        form.Mouse().ButtonUp({x, y}, button, {});
    }
};

// A left press and release on the same picture clicks before the up event. A right press never
// clicks, and a double-click press raises dblclick in place of click.
TEST(MouseDispatcher, GesturesGiveTheEventsInTheFrameworkOrder) {
    struct Case {
        const char* gesture;
        std::vector<std::string> expected;
        void (*run)(Fixture&);
    };
    const Case cases[] = {
        {"left click",
         {"down-L", "click", "up"},
         [](Fixture& f) {
             f.Down(20, 20);
             f.Up(20, 20);
         }},
        {"right click",
         {"down-R", "up"},
         [](Fixture& f) {
             f.Down(20, 20, MouseButton::Right);
             f.Up(20, 20, MouseButton::Right);
         }},
        {"left release outside",
         {"down-L", "up"},
         [](Fixture& f) {
             f.Down(20, 20);
             f.Up(250, 250);
         }},
        {"left double click",
         {"down-L", "click", "up", "dbl-down-L", "dblclick", "up"},
         [](Fixture& f) {
             f.Down(20, 20);
             f.Up(20, 20);
             f.Down(20, 20, MouseButton::Left, true);
             f.Up(20, 20);
         }},
        {"right double click",
         {"down-R", "up", "dbl-down-R", "up"},
         [](Fixture& f) {
             f.Down(20, 20, MouseButton::Right);
             f.Up(20, 20, MouseButton::Right);
             f.Down(20, 20, MouseButton::Right, true);
             f.Up(20, 20, MouseButton::Right);
         }},
        {"right press during a held left press goes to the held picture",
         {"down-L", "down-R", "up", "click", "up"},
         [](Fixture& f) {
             f.Down(20, 20);
             // The left press holds the mouse, so the right press and release outside still go to
             // the picture.
             f.Down(250, 250, MouseButton::Right);
             f.Up(250, 250, MouseButton::Right);
             f.Up(20, 20);
         }},
        // A release clicks only after a left press that the same control took.
        {"left release whose press the form never saw", {"up"}, [](Fixture& f) { f.Up(20, 20); }},
        {"left release after a right click",
         {"down-R", "up", "up"},
         [](Fixture& f) {
             f.Down(20, 20, MouseButton::Right);
             f.Up(20, 20, MouseButton::Right);
             f.Up(20, 20);
         }},
        {"left release while a right press is held",
         {"down-R", "up", "up"},
         [](Fixture& f) {
             f.Down(20, 20, MouseButton::Right);
             f.Up(20, 20);
             f.Up(20, 20, MouseButton::Right);
         }},
        {"left release after another window took the mouse from a held left press",
         {"down-L", "up"},
         [](Fixture& f) {
             f.Down(20, 20);
             // Losing the mouse drops the held press, so the later release gives up without a
             // click.
             f.form.Mouse().CaptureLost();
             f.Up(20, 20);
         }},
        {"left release after a left press on another control that was hidden while held",
         {"up"},
         [](Fixture& f) {
             f.Down(60, 20);
             // The press went to pic2 and never to pic, so pic's release gives only up.
             f.pic2.SetVisible(false);
             f.Up(20, 20);
         }},
    };
    // A fresh fixture runs each gesture, and enter and leave are dropped because presses may also
    // move the pointer onto the picture.
    for (const Case& c : cases) {
        Fixture f;
        c.run(f);
        std::vector<std::string> events;
        for (auto& e : f.log)
            if (e != "enter" && e != "leave") events.push_back(e);
        EXPECT_EQ(events, c.expected) << c.gesture;
    }
}

TEST(MouseDispatcher, EnterAndLeaveFollowThePointer) {
    Fixture f;
    f.form.Mouse().Move({20, 20}, {});
    // A second move inside the picture raises no second enter.
    f.form.Mouse().Move({21, 20}, {});
    f.form.Mouse().Move({250, 250}, {});
    EXPECT_EQ(f.log, (std::vector<std::string>{"enter", "leave"}));
}

TEST(RadioButton, TheLoserReportsFirstAndSiblingsOfOtherParentsStay) {
    Fixture f;
    // InitChecked sets the starting state without raising OnChange, so the log begins at the
    // SetChecked call.
    f.a.InitChecked(true);
    f.c.InitChecked(true);
    f.b.SetChecked(true);
    EXPECT_EQ(f.log, (std::vector<std::string>{"A-", "B+"}));
    EXPECT_TRUE(f.c.Checked());
    f.log.clear();
    f.b.SetChecked(true);  // already checked: nothing runs
    f.Down(150, 50);       // a click on the group panel, not on a button
    f.Up(150, 50);
    EXPECT_TRUE(f.log.empty());
}

TEST(Form, ADuplicateOrUnknownNameFailsLoudly) {
    Fixture f;
    EXPECT_THROW(f.form.Add<Image>("Pic", &f.group), std::logic_error);
    EXPECT_EQ(f.form.Find("Pic"), &f.pic);  // the first one stays, under its parent
    EXPECT_EQ(f.pic.Parent(), &f.form);
    EXPECT_EQ(f.group.Children().size(), 2u);
    // The form's own name counts as taken, so it cannot be reused for a control.
    EXPECT_THROW(f.form.Add<Panel>("F", nullptr), std::logic_error);  // the form's own name

    EXPECT_EQ(&f.form.Get<Image>("Pic"), &f.pic);
    EXPECT_EQ(f.form.Find("Pict"), nullptr);
    EXPECT_THROW(f.form.Get<Image>("Pict"), std::logic_error);
    // Get throws both for an unknown name and for a name whose control is of another type.
    EXPECT_THROW(f.form.Get<RadioButton>("Pic"), std::logic_error);
}

TEST(Dispatch, TheWindowProceduresCatchAllReportsAnyErrorAsTheDispatchDoes) {
    HeadlessBacking backing;
    SetBacking(&backing);
    // Dispatch catches the exception and reports its message to the backing.
    Dispatch([] { throw std::runtime_error("Failed to set data for value \"Time\""); });
    try {
        throw std::runtime_error("painting failed");
    } catch (...) {
        ReportCurrentException();
    }
    try {
        throw 42;
    } catch (...) {
        // An exception that is not a std::exception is reported as "Unknown error."
        ReportCurrentException();
    }
    EXPECT_EQ(backing.errors, (std::vector<std::string>{"Failed to set data for value \"Time\"",
                                                        "painting failed", "Unknown error."}));
    SetBacking(nullptr);
    try {
        throw std::runtime_error("no one to tell");
    } catch (...) {
        ReportCurrentException();  // with no backing it still returns
    }
}

}  // namespace
}  // namespace selvane::ui

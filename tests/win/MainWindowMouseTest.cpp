// The real main window and icon window under real window messages: dragging, the icon-size toggles,
// auto-hide with the icon window, hover and hints, at each size the main window takes.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "../unit/HintTexts.h"
#include "../unit/fakes/FakeDesktop.h"
#include "../unit/fakes/FakeSystem.h"
#include "../unit/fakes/InMemoryRegistry.h"
#include "RecordingBacking.h"
#include "WinInput.h"
#include "platform/Registry.h"
#include "platform/System.h"
#include "platform/win32/Utf.h"
#include "shell/SettingsStore.h"
#include "shell/TForm1.h"
#include "shell/TForm3.h"

namespace selvane {
namespace {

using ui::win32::PumpUntil;
using ui::win32::SendMouse;
using ui::win32::Settle;

const std::string kKey = std::string(kProductKey) + "\\Selvane";  // FakeSystem's exe is Selvane.exe
constexpr int kLeft = 100, kTop = 50;                             // where each test puts the window

const std::wstring kDragHint = platform::win32::Widen(testing::kDragHint);
const std::wstring kImage1Hint = platform::win32::Widen(testing::kImage1Hint);

// The system's pointer is the real one, so that the auto-hide timer samples where real input put it; the
// screen is the real screen, so that the icon window stands at its real right edge.
struct RealPointerSystem : testing::FakeSystem {
    RealPointerSystem() {
        screenWidth = GetSystemMetrics(SM_CXSCREEN);
        screenHeight = GetSystemMetrics(SM_CYSCREEN);
    }
    platform::ScreenPoint CursorPos() override {
        POINT p{};
        GetCursorPos(&p);
        return {p.x, p.y};
    }
};

struct Size {
    int width, height;
};

// Form1 and Form3 built as the main routine builds them, on the real Win32 backing, laid out, and the
// main window shown at (kLeft, kTop). The stored settings are those of an earlier run: "Settings" picks
// the start width (1: 663, 0: 312), "HidetoIcon" the first toggle's phase.
class RealMainWindow {
  public:
    RealMainWindow(int settings, int hidetoIcon) {
        platform::SetRegistry(&registry);
        platform::SetSystem(&system);
        for (auto [name, value] : {std::pair<const char*, int>{"SettingsChanged", 1},
                                   {"Settings", settings},
                                   {"HidetoIcon", hidetoIcon},
                                   {"ShowHint", 1},
                                   {"SearchResults", 100},
                                   {"InNewTab", 0},
                                   {"DoTranslate", 0}})
            registry.WriteDword(kKey, name, static_cast<std::uint32_t>(value));
        registry.WriteString(kKey, "Time", "all");
        SetCursorPos(0, GetSystemMetrics(SM_CYSCREEN) - 1);  // off every window until a test moves it
        form = std::make_unique<TForm1>(desktop);
        Form1 = form.get();
        form->Create();
        icon = std::make_unique<TForm3>();
        Form3 = icon.get();
        icon->Create();
        form->Timer1Timer(form->Timer1);  // the layout step, at once instead of 75 ms after the start
        form->SetLeft(kLeft);
        form->SetTop(kTop);
        form->Show();
        Settle();
    }
    ~RealMainWindow() {
        Form3 = nullptr;
        Form1 = nullptr;
        icon.reset();
        form.reset();
        platform::SetSystem(nullptr);
        platform::SetRegistry(nullptr);
    }

    HWND Main() const { return static_cast<HWND>(form->Peer()->NativeHandle()); }
    HWND Icon() const { return static_cast<HWND>(icon->Peer()->NativeHandle()); }
    RECT MainRect() const {
        RECT r{};
        GetWindowRect(Main(), &r);
        return r;
    }
    Size MainSize() const {
        RECT r = MainRect();
        return {r.right - r.left, r.bottom - r.top};
    }
    int Stored(const char* name) const { return RegReadInteger(kKey, name); }

    // The middle of a control, in the client area; it must lie in the window's client area, or the user
    // could not reach the control at this size.
    POINT Middle(const std::string& name) const {
        const ui::Control& c = form->Get(name);
        const ui::Point o = c.FormOrigin();
        POINT p{o.x + c.Width() / 2, o.y + c.Height() / 2};
        RECT client{};
        GetClientRect(Main(), &client);
        EXPECT_TRUE(PtInRect(&client, p)) << name << " at (" << p.x << ", " << p.y << ") is out of reach";
        return p;
    }
    POINT OnScreen(POINT client) const {
        ClientToScreen(Main(), &client);
        return client;
    }
    void Send(UINT message, WPARAM held, POINT at) const {
        SendMessageW(Main(), message, held, MAKELPARAM(at.x, at.y));
    }
    // A left click by messages, on a control that has its own click (a check box).
    void Click(const std::string& name) const {
        POINT p = Middle(name);
        Send(WM_MOUSEMOVE, 0, p);
        Send(WM_LBUTTONDOWN, MK_LBUTTON, p);
        Send(WM_LBUTTONUP, 0, p);
        Send(WM_MOUSELEAVE, 0, p);
    }
    // A real double click with the pointer resting on the control, as a user makes it: the system marks
    // the second press by the input's own time and place.
    void DoubleClick(const std::string& name) const {
        POINT at = OnScreen(Middle(name));
        SendMouse(MOUSEEVENTF_MOVE, at.x, at.y);
        Settle();
        for (int i = 0; i < 2; ++i) {
            SendMouse(MOUSEEVENTF_LEFTDOWN);
            SendMouse(MOUSEEVENTF_LEFTUP);
        }
        Settle(150);
    }

    testing::InMemoryRegistry registry;
    RealPointerSystem system;
    testing::FakeDesktop desktop;
    ui::win32::RecordingBacking backing;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm3> icon;
};

// How the buttons are held while the pointer moves from the press point by (dx, dy).
enum class Gesture { Left, Right, Both, Middle };

// Drags a control by real messages: the pointer comes over it, the buttons go down, the pointer moves by
// (dx, dy) and the buttons come up where it is then. Returns how far the real window moved.
POINT Drag(const RealMainWindow& w, const std::string& control, Gesture g, int dx, int dy) {
    const RECT before = w.MainRect();
    POINT p = w.Middle(control);
    w.Send(WM_MOUSEMOVE, 0, p);
    // A stale anchor that no press of this drag sets: a press that is not recorded shows in the move.
    w.form->DragAnchorX = w.form->DragAnchorY = -40;
    const POINT moved{p.x + dx, p.y + dy};
    switch (g) {
        case Gesture::Left:
            w.Send(WM_LBUTTONDOWN, MK_LBUTTON, p);
            EXPECT_EQ(GetCapture(), w.Main()) << control << ": the pressed control holds the mouse";
            w.Send(WM_MOUSEMOVE, MK_LBUTTON, moved);
            w.Send(WM_LBUTTONUP, 0, p);
            break;
        case Gesture::Right:
            w.Send(WM_RBUTTONDOWN, MK_RBUTTON, p);
            w.Send(WM_MOUSEMOVE, MK_RBUTTON, moved);
            w.Send(WM_RBUTTONUP, 0, p);
            break;
        case Gesture::Both:
            w.Send(WM_LBUTTONDOWN, MK_LBUTTON, p);
            w.Send(WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, p);
            w.Send(WM_MOUSEMOVE, MK_LBUTTON | MK_RBUTTON, moved);
            w.Send(WM_RBUTTONUP, MK_LBUTTON, p);
            w.Send(WM_LBUTTONUP, 0, p);
            break;
        case Gesture::Middle:
            w.Send(WM_MBUTTONDOWN, MK_MBUTTON, p);
            w.Send(WM_MOUSEMOVE, MK_MBUTTON, moved);
            w.Send(WM_MBUTTONUP, 0, moved);
            EXPECT_EQ(w.form->DragAnchorX, -40) << control << ": a middle press sets no anchor";
            EXPECT_EQ(w.form->DragAnchorY, -40) << control;
            break;
    }
    EXPECT_EQ(GetCapture(), nullptr) << control << ": the release lets the mouse go";
    w.Send(WM_MOUSELEAVE, 0, p);
    const RECT after = w.MainRect();
    EXPECT_EQ(after.right - after.left, before.right - before.left) << control << ": the size stays";
    return {after.left - before.left, after.top - before.top};
}

struct DragCase {
    Gesture gesture;
    int times;  // how many times the pointer's offset the window moves
    const char* name;
};
const DragCase kDragCases[] = {
    {Gesture::Left, 1, "left"},
    {Gesture::Right, 1, "right"},
    {Gesture::Both, 2, "both"},
    {Gesture::Middle, 0, "middle"},
};

void ExpectEveryGestureDrags(const RealMainWindow& w, const std::vector<std::string>& controls) {
    for (const std::string& control : controls)
        for (const DragCase& c : kDragCases) {
            POINT moved = Drag(w, control, c.gesture, 7, -4);
            EXPECT_EQ(moved.x, 7 * c.times) << control << ", " << c.name;
            EXPECT_EQ(moved.y, -4 * c.times) << control << ", " << c.name;
        }
}

TEST(MainWindowDrag, AtTheWideSizeEveryDragControlInSightMovesTheWindow) {
    RealMainWindow w(1, 0);
    ASSERT_EQ(w.MainSize().width, 663);
    ExpectEveryGestureDrags(w, {"Image1", "Image11", "Label5", "Label6", "Label79", "Label80", "Image168"});
}

TEST(MainWindowDrag, AtTheNarrowSizeTheDragControlsOfThePictureColumnMoveTheWindow) {
    RealMainWindow w(0, 0);
    ASSERT_EQ(w.MainSize().width, 312);
    ExpectEveryGestureDrags(w, {"Image1", "Image11", "Label5"});
}

TEST(MainWindowDrag, AtTheIconSizeImage1MovesTheWindow) {
    // Both variants' shrinks: each leaves the picture column elsewhere in the 37 by 37 square.
    for (const char* toggle : {"Image1", "Label5"}) {
        RealMainWindow w(0, 1);
        w.DoubleClick(toggle);
        ASSERT_EQ(w.MainSize().width, 37) << toggle;
        ASSERT_EQ(w.MainSize().height, 37) << toggle;
        ExpectEveryGestureDrags(w, {"Image1"});
    }
}

TEST(MainWindowDrag, ADragOnTheSettingsPictureEndsWithItsClickOnlyForTheLeftButton) {
    RealMainWindow w(1, 0);
    POINT moved = Drag(w, "Image12", Gesture::Right, 5, 6);
    EXPECT_EQ(moved.x, 5);
    EXPECT_EQ(moved.y, 6);
    EXPECT_EQ(w.MainSize().width, 663) << "a right release runs no click";

    // The picture moved with the window, so the left release is over it: the settings column closes.
    const RECT before = w.MainRect();
    POINT p = w.Middle("Image12");
    w.Send(WM_MOUSEMOVE, 0, p);
    w.Send(WM_LBUTTONDOWN, MK_LBUTTON, p);
    w.Send(WM_MOUSEMOVE, MK_LBUTTON, {p.x - 9, p.y + 3});
    w.Send(WM_LBUTTONUP, 0, p);
    const RECT after = w.MainRect();
    EXPECT_EQ(after.left - before.left, -9);
    EXPECT_EQ(after.top - before.top, 3);
    EXPECT_EQ(w.MainSize().width, 312);
    EXPECT_EQ(w.Stored("Settings"), 0);
}

// One real double click and what the window and the store show after it.
struct ToggleStep {
    const char* control;
    int width, height;
    int panelLeft, panelTop;
    int mainWidth;
    int hidetoIcon;
};
struct ToggleCase {
    const char* name;
    int settings, hidetoIcon;  // stored by the run before
    std::vector<ToggleStep> steps;
};

TEST(MainWindowToggle, RealDoubleClicksSwitchBetweenTheSizesFromEveryToggleInReach) {
    const ToggleCase cases[] = {
        {"variant A from the wide size, then Image1 at the icon size",
         1,
         0,
         {{"Label5", 312, 657, 4, 25, 663, 1},
          {"Label5", 37, 37, 2, 1, 663, 0},
          {"Image1", 312, 657, 4, 25, 312, 1}}},
        {"variant B from the wide size and back",
         1,
         0,
         {{"Image1", 312, 657, 4, 25, 312, 1},
          {"Image1", 37, 37, -1, -1, 312, 0},
          {"Image1", 312, 657, 4, 25, 312, 1}}},
        {"variant A from the narrow size with a stored 1",
         0,
         1,
         {{"Image11", 37, 37, 2, 1, 312, 0},
          {"Image1", 312, 657, 4, 25, 312, 1},
          {"Image11", 37, 37, 2, 1, 312, 0}}},
        {"the labels of the lower area", 1, 0, {{"Label6", 312, 657, 4, 25, 663, 1}}},
        {"the lower area's title", 1, 1, {{"Label79", 37, 37, 2, 1, 663, 0}}},
        {"the settings column's label", 1, 0, {{"Label80", 312, 657, 4, 25, 663, 1}}},
        {"the drag picture of the lower area", 1, 0, {{"Image168", 312, 657, 4, 25, 663, 1}}},
        {"a restore at the narrow size changes nothing of the size",
         0,
         0,
         {{"Label5", 312, 657, 4, 25, 312, 1}}},
    };
    for (const ToggleCase& c : cases) {
        RealMainWindow w(c.settings, c.hidetoIcon);
        for (const ToggleStep& s : c.steps) {
            w.DoubleClick(s.control);
            const std::string where = std::string(c.name) + ", " + s.control;
            EXPECT_EQ(w.MainSize().width, s.width) << where;
            EXPECT_EQ(w.MainSize().height, s.height) << where;
            EXPECT_EQ(w.MainRect().left, kLeft) << where;
            EXPECT_EQ(w.form->Panel1->Left(), s.panelLeft) << where;
            EXPECT_EQ(w.form->Panel1->Top(), s.panelTop) << where;
            EXPECT_EQ(w.form->MainWidth, s.mainWidth) << where;
            EXPECT_EQ(w.Stored("HidetoIcon"), s.hidetoIcon) << where;
            if (s.hidetoIcon == 1) {
                EXPECT_EQ(w.Stored("Settings"), 0) << where;
            }
            EXPECT_TRUE(IsWindowVisible(w.Main())) << where;
        }
    }
}

bool Shown(HWND h) {
    return IsWindowVisible(h) != FALSE;
}

// The pointer comes to rest on the middle of the icon window's picture: its own window has the event.
void TouchTheIcon(const RealMainWindow& w) {
    RECT r{};
    GetWindowRect(w.Icon(), &r);
    SendMouse(MOUSEEVENTF_MOVE, r.left + 32, r.top + 32);
    PumpUntil([&] { return Shown(w.Main()); });
}

// Several ticks of the 55 ms timer, for what must not happen.
void SomeTicks() {
    Settle(400);
}

TEST(MainWindowAutoHide, TheWindowCollapsesToTheRealIconWindowWhoseOwnHoverRestoresIt) {
    RealMainWindow w(1, 0);
    const RECT shown = w.MainRect();
    w.Click("CheckBox5");
    EXPECT_FALSE(Shown(w.Main())) << "checking the box collapses the window at once";
    ASSERT_TRUE(Shown(w.Icon()));
    RECT icon{};
    GetWindowRect(w.Icon(), &icon);
    EXPECT_EQ(icon.left, GetSystemMetrics(SM_CXSCREEN) - 64);
    EXPECT_EQ(icon.top, GetSystemMetrics(SM_CYSCREEN) / 2 - 32);  // the screen's height is even here
    EXPECT_EQ(icon.right - icon.left, 124);
    EXPECT_EQ(icon.bottom - icon.top, 65);
    COLORREF key = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(w.Icon(), &key, nullptr, &flags));
    EXPECT_EQ(key, RGB(255, 255, 255)) << "white is the transparent colour";
    EXPECT_EQ(flags, static_cast<DWORD>(LWA_COLORKEY));

    TouchTheIcon(w);
    EXPECT_TRUE(Shown(w.Main()));
    EXPECT_FALSE(Shown(w.Icon()));
    const RECT back = w.MainRect();
    EXPECT_TRUE(EqualRect(&shown, &back)) << "back at its last place and size";

    // Away from the window without ever entering it: it stays open.
    const POINT outside{shown.left + 663 + 60, shown.top + 300};
    SendMouse(MOUSEEVENTF_MOVE, outside.x, outside.y);
    SomeTicks();
    EXPECT_TRUE(Shown(w.Main()));

    // Into the window and out of its area again: it collapses.
    SendMouse(MOUSEEVENTF_MOVE, shown.left + 400, shown.top + 300);
    PumpUntil([&] { return w.form->AutoHideState == AutoHide::PointerInside; });
    SomeTicks();
    EXPECT_TRUE(Shown(w.Main())) << "inside the area";
    SendMouse(MOUSEEVENTF_MOVE, outside.x, outside.y);
    PumpUntil([&] { return !Shown(w.Main()); });
    EXPECT_FALSE(Shown(w.Main()));
    EXPECT_TRUE(Shown(w.Icon()));
}

TEST(MainWindowAutoHide, AtTheIconSizeTheNormalAreaCountsAndImage1sShrinkEndsAutoHide) {
    RealMainWindow w(1, 1);
    w.Click("CheckBox5");
    TouchTheIcon(w);
    w.DoubleClick("Label5");  // the stored 1: shrinks, and auto-hide stays on
    ASSERT_EQ(w.MainSize().width, 37);
    ASSERT_EQ(w.form->AutoHideState, AutoHide::PointerInside);

    // Far outside the square, but within the 663 by 657 area of MainWidth: no collapse.
    SendMouse(MOUSEEVENTF_MOVE, kLeft + 640, kTop + 640);
    SomeTicks();
    EXPECT_TRUE(Shown(w.Main()));
    SendMouse(MOUSEEVENTF_MOVE, kLeft + 663 + 60, kTop + 300);
    PumpUntil([&] { return !Shown(w.Main()); });
    EXPECT_TRUE(Shown(w.Icon()));

    TouchTheIcon(w);
    EXPECT_EQ(w.MainSize().width, 37) << "the icon brings back the small square";
    EXPECT_EQ(w.MainSize().height, 37);

    w.DoubleClick("Image1");  // restores
    w.DoubleClick("Image1");  // shrinks, and unchecks the box
    ASSERT_EQ(w.MainSize().width, 37);
    EXPECT_FALSE(w.form->CheckBox5->Checked());
    SendMouse(MOUSEEVENTF_MOVE, kLeft + 663 + 60, kTop + 300);
    SomeTicks();
    EXPECT_TRUE(Shown(w.Main())) << "auto-hide is off";
    EXPECT_FALSE(Shown(w.Icon()));
}

TEST(MainWindowHover, AHoveredControlsHintShowsByShowHintAndImage1GrowsUntilThePointerLeaves) {
    struct Case {
        bool showHint;
        const char* control;
        std::wstring tip;
    };
    const Case cases[] = {
        {true, "Image1", kImage1Hint},
        {true, "Image11", kDragHint},
        {true, "Label5", kDragHint},
        {false, "Image1", L""},
        {false, "Image11", L""},
        {false, "Label5", kDragHint},  // the option switches the pictures' hints only
    };
    RealMainWindow w(1, 0);
    const HWND tip = ui::win32::TooltipOf(w.Main());
    ASSERT_NE(tip, nullptr);
    const ui::Control& image1 = w.form->Get("Image1");
    for (const Case& c : cases) {
        if (w.form->CheckBox2->Checked() != c.showHint) w.Click("CheckBox2");
        ASSERT_EQ(w.form->CheckBox2->Checked(), c.showHint);
        const ui::Control& control = w.form->Get(c.control);
        // Onto the control and a pixel further, as a hand comes to rest: the tooltip hears of the moves
        // after the first, which told the window what the hint is.
        const POINT at = w.OnScreen(w.Middle(c.control));
        SendMouse(MOUSEEVENTF_MOVE, at.x, at.y);
        PumpUntil([&] { return w.form->Mouse().Hovered() == &control; });
        SendMouse(MOUSEEVENTF_MOVE, at.x + 1, at.y);
        Settle();
        EXPECT_EQ(ui::win32::TipText(tip, w.Main()), c.tip) << c.control << ", ShowHint " << c.showHint;
        if (!c.tip.empty()) {
            PumpUntil([&] { return Shown(tip); });
            EXPECT_TRUE(Shown(tip)) << c.control;
        }
        if (&control == &image1) {
            EXPECT_EQ(image1.Width(), 36);
            EXPECT_EQ(image1.Height(), 36);
            EXPECT_EQ(image1.Left(), 0);
            EXPECT_EQ(image1.Top(), 0);
        }

        // Off the window: the system's leave message ends the hover and the hint.
        SendMouse(MOUSEEVENTF_MOVE, kLeft + 663 + 60, kTop + 300);
        PumpUntil([&] { return w.form->Mouse().Hovered() == nullptr; });
        EXPECT_EQ(w.form->Mouse().Hovered(), nullptr) << c.control;
        EXPECT_EQ(ui::win32::TipText(tip, w.Main()), L"") << c.control;
        EXPECT_EQ(image1.Width(), 24) << c.control;
        EXPECT_EQ(image1.Left(), 5) << c.control;
        EXPECT_EQ(image1.Top(), 5) << c.control;
    }
}

}  // namespace
}  // namespace selvane

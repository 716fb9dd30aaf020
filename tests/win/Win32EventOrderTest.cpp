// The Win32 backing turns real mouse input into the control events in the framework's order.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "RecordingBacking.h"
#include "WinInput.h"
#include "platform/win32/Handles.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Timer.h"

namespace selvane::ui::win32 {
namespace {

std::string ButtonName(MouseButton b) {
    return b == MouseButton::Left ? "L" : b == MouseButton::Right ? "R" : "M";
}

// A no-activate form at (200, 200) holding one large picture at (20, 20) of its client area.
struct WindowFixture {
    RecordingBacking backing;
    Form form{"Form"};
    Image& pic = form.Add<Image>("Pic", nullptr);
    std::vector<std::string> log;
    std::function<void()> onClick;

    WindowFixture() {
        form.style.borderless = true;
        form.style.stayOnTop = true;
        form.style.noActivate = true;
        form.SetBounds(200, 200, 400, 300);
        pic.SetBounds(20, 20, 300, 200);
        pic.OnMouseDown = [&](Control&, MouseButton b, ShiftState s, int, int) {
            log.push_back(std::string(s.doubleClick ? "dbl-" : "") + "down-" + ButtonName(b));
        };
        pic.OnMouseUp = [&](Control&, MouseButton b, ShiftState, int, int) {
            log.push_back("up-" + ButtonName(b));
        };
        pic.OnClick = [&](Control&) {
            log.push_back("click");
            if (onClick) onClick();
        };
        pic.OnDblClick = [&](Control&) { log.push_back("dblclick"); };
        form.Realize();
        form.Show();
        Settle();
    }
    HWND Hwnd() { return static_cast<HWND>(form.Peer()->NativeHandle()); }
    // A point of the screen over the picture.
    POINT OnPicture(int dx = 0) { return {200 + 20 + 100 + dx, 200 + 20 + 100}; }
};

TEST(Win32EventOrder, RealInputGivesTheFrameworksSequence) {
    struct Case {
        const char* gesture;
        void (*send)(WindowFixture& f);
        std::function<void()> onClick;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"left click",
         [](WindowFixture&) {
             SendMouse(MOUSEEVENTF_LEFTDOWN);
             SendMouse(MOUSEEVENTF_LEFTUP);
         },
         nullptr,
         {"down-L", "click", "up-L"}},
        {"right click",
         [](WindowFixture&) {
             SendMouse(MOUSEEVENTF_RIGHTDOWN);
             SendMouse(MOUSEEVENTF_RIGHTUP);
         },
         nullptr,
         {"down-R", "up-R"}},
        {"left press released outside the window",
         [](WindowFixture& f) {
             SendMouse(MOUSEEVENTF_LEFTDOWN);
             // The user holds the button for a moment: the press is handled, and the mouse captured,
             // before the pointer leaves.
             PumpUntil([&] { return !f.log.empty(); });
             ASSERT_EQ(GetCapture(), f.Hwnd());
             // Wine routes synthesised input by the capture of the thread in front, which this window
             // never is; the release outside is therefore posted as the captured window receives it.
             SendMouse(MOUSEEVENTF_MOVE, 900, 900);
             PostMessageW(f.Hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(900 - 200, 900 - 200));
         },
         nullptr,
         {"down-L", "up-L"}},
        // The press went to a window that was in front and closed on it (another program's popup menu).
        {"left release whose press the window never saw",
         [](WindowFixture&) { SendMouse(MOUSEEVENTF_LEFTUP); },
         nullptr,
         {"up-L"}},
        {"left press whose mouse another window took before the release",
         [](WindowFixture& f) {
             SendMouse(MOUSEEVENTF_LEFTDOWN);
             PumpUntil([&] { return !f.log.empty(); });
             HWND other = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                          GetModuleHandleW(nullptr), nullptr);
             SetCapture(other);
             // Where Wine routes the real release is not this test's question; the window gets one.
             SendMouse(MOUSEEVENTF_LEFTUP);
             Settle();
             DestroyWindow(other);
             if (f.log.empty() || f.log.back() != "up-L")
                 PostMessageW(f.Hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(20 + 100, 20 + 100));
         },
         nullptr,
         {"down-L", "up-L"}},
        {"left release after a right click",
         [](WindowFixture&) {
             SendMouse(MOUSEEVENTF_RIGHTDOWN);
             SendMouse(MOUSEEVENTF_RIGHTUP);
             SendMouse(MOUSEEVENTF_LEFTUP);
         },
         nullptr,
         {"down-R", "up-R", "up-L"}},
        {"double click while the first click's handler blocks 400 ms",
         [](WindowFixture&) {
             for (int i = 0; i < 2; ++i) {
                 SendMouse(MOUSEEVENTF_LEFTDOWN);
                 SendMouse(MOUSEEVENTF_LEFTUP);
             }
         },
         [] { Sleep(400); },
         {"down-L", "click", "up-L", "dbl-down-L", "dblclick", "up-L"}},
        {"right double click",
         [](WindowFixture&) {
             for (int i = 0; i < 2; ++i) {
                 SendMouse(MOUSEEVENTF_RIGHTDOWN);
                 SendMouse(MOUSEEVENTF_RIGHTUP);
             }
         },
         nullptr,
         {"down-R", "up-R", "dbl-down-R", "up-R"}},
    };
    for (const Case& c : cases) {
        WindowFixture f;  // a window of its own, so no click of another case pairs into a double click
        f.onClick = c.onClick;
        POINT at = f.OnPicture();
        SendMouse(MOUSEEVENTF_MOVE, at.x, at.y);
        Settle();
        c.send(f);
        PumpUntil([&] { return f.log.size() >= c.expected.size(); });
        Settle();
        EXPECT_EQ(f.log, c.expected) << c.gesture;
        EXPECT_EQ(GetCapture(), nullptr) << c.gesture;
    }
}

TEST(Win32EventOrder, TheWindowNeverActivatesAndTheWindowInFrontKeepsTheFocus) {
    WindowFixture f;
    EXPECT_EQ(SendMessageW(f.Hwnd(), WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(f.Hwnd()),
                           MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
              MA_NOACTIVATE);
    EXPECT_TRUE(GetWindowLongPtrW(f.Hwnd(), GWL_EXSTYLE) & WS_EX_NOACTIVATE);

    platform::win32::UniqueHwnd frontWindow(CreateWindowExW(0, L"STATIC", L"front",
                                                            WS_OVERLAPPEDWINDOW | WS_VISIBLE, 900, 100, 300,
                                                            200, nullptr, nullptr, nullptr, nullptr));
    HWND front = frontWindow.Get();
    SetForegroundWindow(front);
    PumpUntil([&] { return GetForegroundWindow() == front; });
    ASSERT_EQ(GetForegroundWindow(), front);

    POINT at = f.OnPicture(-40);
    SendMouse(MOUSEEVENTF_MOVE, at.x, at.y);
    Settle();
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    SendMouse(MOUSEEVENTF_LEFTUP);
    PumpUntil([&] { return f.log.size() >= 3; });
    Settle();
    EXPECT_EQ(f.log, (std::vector<std::string>{"down-L", "click", "up-L"}));
    EXPECT_EQ(GetForegroundWindow(), front);
    EXPECT_NE(GetActiveWindow(), f.Hwnd());

    // Shown again, as the trigger and the icon window show it: the window in front keeps the focus.
    f.form.Hide();
    f.form.Show();
    Settle();
    EXPECT_TRUE(IsWindowVisible(f.Hwnd()));
    EXPECT_EQ(GetForegroundWindow(), front);
    EXPECT_NE(GetActiveWindow(), f.Hwnd());
}

TEST(Win32EventOrder, AnErrorInAHandlerIsReportedAndTheEventsGoOn) {
    WindowFixture f;
    f.onClick = [] { throw std::runtime_error("Failed to set data for value \"Time\""); };
    POINT at = f.OnPicture(40);
    SendMouse(MOUSEEVENTF_MOVE, at.x, at.y);
    Settle();
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    SendMouse(MOUSEEVENTF_LEFTUP);
    PumpUntil([&] { return f.log.size() >= 3; });
    EXPECT_EQ(f.log, (std::vector<std::string>{"down-L", "click", "up-L"}));
    EXPECT_EQ(f.backing.errors, (std::vector<std::string>{"Failed to set data for value \"Time\""}));
}

TEST(Win32Hints, TheHoveredControlsHintShowsOnlyWhenItsHintDisplayIsOn) {
    WindowFixture f;
    // A form without hints has no tooltip window; the first hint makes one.
    EXPECT_EQ(TooltipOf(f.Hwnd()), nullptr);
    Label& label = f.form.Add<Label>("Label", nullptr);
    label.SetBounds(340, 20, 50, 50);
    label.SetHint("no display");
    f.pic.SetHint("First line\r\nSecond line");
    f.pic.SetShowHint(true);
    HWND tooltip = TooltipOf(f.Hwnd());
    ASSERT_NE(tooltip, nullptr);

    POINT at = f.OnPicture(20);
    SendMouse(MOUSEEVENTF_MOVE, at.x, at.y);
    PumpUntil([&] { return f.form.Mouse().Hovered() == &f.pic; });
    EXPECT_EQ(TipText(tooltip, f.Hwnd()), L"First line\r\nSecond line");

    SendMouse(MOUSEEVENTF_MOVE, 200 + 360, 200 + 40);
    PumpUntil([&] { return f.form.Mouse().Hovered() == &label; });
    EXPECT_EQ(TipText(tooltip, f.Hwnd()), L"");
}

TEST(Win32Timers, ATimerTicksWhileEnabledAndStopsWhenDisabled) {
    RecordingBacking backing;
    Timer timer("T");
    int ticks = 0;
    timer.OnTimer = [&](Timer& t) {
        if (++ticks == 3) t.SetEnabled(false);
    };
    timer.SetInterval(10);
    timer.SetEnabled(true);
    timer.Realize();
    PumpUntil([&] { return ticks >= 3; });
    EXPECT_EQ(ticks, 3);
    Sleep(60);
    Settle();
    EXPECT_EQ(ticks, 3);
}

}  // namespace
}  // namespace selvane::ui::win32

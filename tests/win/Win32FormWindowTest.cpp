// Form windows of the Win32 backing: styles, placement, bounds kept in step both ways, the close button.
#include <gtest/gtest.h>
#include <windows.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "RecordingBacking.h"
#include "ui/Form.h"
#include "ui/win32/WindowClass.h"

namespace selvane::ui::win32 {
namespace {

// The form's peer hands out its native handle as an opaque pointer, and the cast reads it as an
// HWND. Every test here calls Realize before asking for it.
HWND HwndOf(Form& form) {
    return static_cast<HWND>(form.Peer()->NativeHandle());
}

// This gives the screen coordinates of the whole window, frame included. If GetWindowRect fails,
// the zero-initialised rect comes back as all zeros.
RECT WindowRect(Form& form) {
    RECT r{};
    GetWindowRect(HwndOf(form), &r);
    return r;
}

// Each call removes at most one pending WM_QUIT from this thread's queue. A later call therefore
// sees only a quit posted after the earlier one was taken.
bool QuitPosted() {
    MSG msg;
    return PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
}

TEST(Win32FormWindow, StylesFollowTheFormStyle) {
    RecordingBacking backing;
    Form popup("Popup"), icon("Icon"), framed("Framed");
    // The brace lists fill the style's fields in declaration order. The icon differs from the
    // popup only in the fourth field, and the checks below tie that field to WS_EX_LAYERED with a
    // white colour key. The framed form keeps the default style.
    popup.style = {true, true, true, false};
    icon.style = {true, true, true, true};
    for (Form* f : {&popup, &icon, &framed}) {
        f->SetBounds(10, 10, 124, 65);
        f->Realize();
    }
    LONG_PTR popupStyle = GetWindowLongPtrW(HwndOf(popup), GWL_STYLE);
    LONG_PTR popupEx = GetWindowLongPtrW(HwndOf(popup), GWL_EXSTYLE);
    EXPECT_TRUE(popupStyle & WS_POPUP);
    EXPECT_FALSE(popupStyle & WS_CAPTION);
    EXPECT_TRUE(popupEx & WS_EX_TOPMOST);
    EXPECT_TRUE(popupEx & WS_EX_NOACTIVATE);
    EXPECT_FALSE(popupEx & WS_EX_LAYERED);
    // CS_DBLCLKS belongs to the window class, so it is read from the class and not from the
    // window's own styles. Without it Windows sends no double-click messages.
    EXPECT_TRUE(GetClassLongPtrW(HwndOf(popup), GCL_STYLE) & CS_DBLCLKS);

    EXPECT_TRUE(GetWindowLongPtrW(HwndOf(icon), GWL_EXSTYLE) & WS_EX_LAYERED);
    COLORREF key = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(HwndOf(icon), &key, nullptr, &flags));
    // Pure white is made fully transparent by the colour key alone, with no alpha blending.
    EXPECT_EQ(key, RGB(255, 255, 255));
    EXPECT_EQ(flags, static_cast<DWORD>(LWA_COLORKEY));

    LONG_PTR framedStyle = GetWindowLongPtrW(HwndOf(framed), GWL_STYLE);
    EXPECT_TRUE(framedStyle & WS_CAPTION);
    EXPECT_FALSE(GetWindowLongPtrW(HwndOf(framed), GWL_EXSTYLE) & (WS_EX_NOACTIVATE | WS_EX_TOPMOST));
    RECT client{};
    GetClientRect(HwndOf(framed), &client);
    // The client rect starts at (0, 0), so right and bottom are the client width and height. For
    // this captioned window the outer window rect is larger than 124 by 65.
    EXPECT_EQ(client.right, 124);  // the form's size is its client area
    EXPECT_EQ(client.bottom, 65);
}

TEST(Win32FormWindow, DesktopCenterCentresEveryShowingUntilThePlacementIsDesigned) {
    RecordingBacking backing;
    Form form("Main");
    form.style.borderless = true;
    form.style.noActivate = true;
    form.placement = Placement::DesktopCenter;
    form.SetBounds(0, 0, 400, 300);
    form.Realize();
    // The form is centred over the virtual screen, which spans all monitors. For example, a
    // 1920-wide desktop starting at x 0 gives (1920 - 400) / 2 + 0 = 760; the integer division
    // rounds down.
    int centreLeft = (GetSystemMetrics(SM_CXVIRTUALSCREEN) - 400) / 2 + GetSystemMetrics(SM_XVIRTUALSCREEN);
    int centreTop = (GetSystemMetrics(SM_CYVIRTUALSCREEN) - 300) / 2 + GetSystemMetrics(SM_YVIRTUALSCREEN);

    form.Show();
    EXPECT_EQ(form.Left(), centreLeft);
    EXPECT_EQ(form.Top(), centreTop);
    EXPECT_EQ(WindowRect(form).left, centreLeft);
    EXPECT_TRUE(IsWindowVisible(HwndOf(form)));

    form.Hide();
    // This move made while hidden must not survive the next Show.
    form.SetLeft(5);
    form.Show();
    EXPECT_EQ(form.Left(), centreLeft) << "centred again while the placement is DesktopCenter";

    // Once the placement is Designed, the bounds set while hidden are used as given. The window
    // rect equals them exactly because this form is borderless.
    form.placement = Placement::Designed;
    form.Hide();
    form.SetBounds(30, 40, 200, 100);
    form.Show();
    RECT r = WindowRect(form);
    EXPECT_EQ(r.left, 30);
    EXPECT_EQ(r.top, 40);
    EXPECT_EQ(r.right - r.left, 200);
    EXPECT_EQ(r.bottom - r.top, 100);
}

TEST(Win32FormWindow, ScreenCenterCentresOnlyTheFirstShowing) {
    RecordingBacking backing;
    Form form("About");
    form.placement = Placement::ScreenCenter;
    form.SetBounds(0, 0, 354, 296);
    form.Realize();
    form.Show();
    RECT r = WindowRect(form);
    // ScreenCenter centres on the primary screen (SM_CXSCREEN) and uses the real window width,
    // frame included, rather than the 354 set as the client size.
    EXPECT_EQ(r.left, (GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2);
    form.Hide();
    form.SetLeft(7);
    form.Show();
    // The second showing keeps the left edge set while hidden instead of centring again.
    EXPECT_EQ(WindowRect(form).left, 7);
}

TEST(Win32FormWindow, AWindowMovedFromOutsideMovesItsForm) {
    RecordingBacking backing;
    Form form("Moved");
    form.style.borderless = true;
    form.SetBounds(50, 60, 120, 80);
    form.Realize();
    // This moves the native window behind the form's back. SetWindowPos sends its position-change
    // messages before it returns, so the form must already reflect the move, and the width stays
    // 120 because of SWP_NOSIZE.
    SetWindowPos(HwndOf(form), nullptr, 300, 310, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(form.Left(), 300);
    EXPECT_EQ(form.Top(), 310);
    EXPECT_EQ(form.Width(), 120);
}

TEST(Win32FormWindow, TheCloseButtonHidesAFormAndEndsTheProgramForTheMainForm) {
    RecordingBacking backing;
    // The queue is drained of any WM_QUIT left by an earlier test, so the checks below see only
    // quits posted by these closes.
    while (QuitPosted()) {
    }
    Form other("About"), main("Main");
    main.isMainForm = true;
    for (Form* f : {&other, &main}) {
        f->SetBounds(10, 10, 200, 100);
        f->Realize();
        f->Show();
    }
    // SendMessageW runs the window procedure before returning, so the effects of the close can be
    // checked on the next line.
    SendMessageW(HwndOf(other), WM_CLOSE, 0, 0);
    EXPECT_FALSE(other.Visible());
    EXPECT_TRUE(IsWindow(HwndOf(other))) << "only hidden, ready to be shown again";
    EXPECT_FALSE(IsWindowVisible(HwndOf(other)));
    EXPECT_FALSE(QuitPosted());

    SendMessageW(HwndOf(main), WM_CLOSE, 0, 0);
    EXPECT_FALSE(main.Visible());
    // Closing the main form posts WM_QUIT. QuitPosted finds it and also removes it from the queue.
    EXPECT_TRUE(QuitPosted());
}

TEST(Win32FormWindow, AClassThatCannotBeRegisteredStopsTheStartWithTheReason) {
    WNDCLASSEXW unusable{};  // no size: the system refuses it
    unusable.lpszClassName = L"SelvaneUnusable";
    try {
        RegisterWindowClass(unusable);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        // rfind with position 0 checks only that the message begins with this text. The system
        // error number that follows may therefore be anything.
        EXPECT_EQ(std::string(e.what()).rfind("Cannot register the window class SelvaneUnusable (error ", 0),
                  0u)
            << e.what();
    }
    // The program's own classes, registered again by a second backing, are fine.
    RecordingBacking first;
    // A second backing in the same process must record no error, even though the first has already
    // registered its window classes.
    RecordingBacking second;
    EXPECT_TRUE(second.errors.empty());
}

}  // namespace
}  // namespace selvane::ui::win32

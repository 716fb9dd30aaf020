#include "ui/win32/Win32FormPeer.h"

#include <commctrl.h>
#include <windowsx.h>

#include "platform/win32/Utf.h"
#include "ui/win32/Dib.h"
#include "ui/win32/FormPainter.h"
#include "ui/win32/WindowClass.h"

namespace selvane::ui::win32 {
namespace {

using platform::win32::Widen;

struct ButtonMessage {
    UINT message;
    ui::MouseButton button;
    bool down;
    bool isDouble;
};
const ButtonMessage kButtonMessages[] = {
    {WM_LBUTTONDOWN, ui::MouseButton::Left, true, false},
    {WM_LBUTTONDBLCLK, ui::MouseButton::Left, true, true},
    {WM_LBUTTONUP, ui::MouseButton::Left, false, false},
    {WM_RBUTTONDOWN, ui::MouseButton::Right, true, false},
    {WM_RBUTTONDBLCLK, ui::MouseButton::Right, true, true},
    {WM_RBUTTONUP, ui::MouseButton::Right, false, false},
    {WM_MBUTTONDOWN, ui::MouseButton::Middle, true, false},
    {WM_MBUTTONDBLCLK, ui::MouseButton::Middle, true, true},
    {WM_MBUTTONUP, ui::MouseButton::Middle, false, false},
};

const ButtonMessage* FindButtonMessage(UINT message) {
    for (const auto& m : kButtonMessages)
        if (m.message == message) return &m;
    return nullptr;
}

ShiftState HeldState(WPARAM wParam) {
    ShiftState s;
    s.left = wParam & MK_LBUTTON;
    s.right = wParam & MK_RBUTTON;
    s.middle = wParam & MK_MBUTTON;
    s.shift = wParam & MK_SHIFT;
    s.ctrl = wParam & MK_CONTROL;
    s.alt = GetKeyState(VK_MENU) < 0;
    return s;
}

Point PointOf(LPARAM lParam) {
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

constexpr UINT_PTR kToolId = 1;
constexpr int kMaxTipWidth = 600;

TOOLINFOW ToolInfo(HWND owner) {
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = owner;
    tool.uId = kToolId;
    return tool;
}

}  // namespace

void Win32FormPeer::RegisterFormClass(HICON bigIcon, HICON smallIcon) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    // CS_DBLCLKS: the system marks the second press of a double click by the input's own time and place.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hIcon = bigIcon;
    wc.hIconSm = smallIcon;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = kClassName;
    RegisterWindowClass(wc);
}

Win32FormPeer::Win32FormPeer(Form& form, FontCache& fonts) : form_(form), fonts_(fonts) {
    const FormStyle& s = form.style;
    style_ = (s.borderless ? WS_POPUP : WS_OVERLAPPEDWINDOW) | WS_CLIPCHILDREN;
    exStyle_ = (s.stayOnTop ? WS_EX_TOPMOST : 0) | (s.noActivate ? WS_EX_NOACTIVATE : 0) |
               (s.colourKeyWhite ? WS_EX_LAYERED : 0);
    // A no-activate window is owned by the desktop window, so that it never becomes the active one.
    HWND owner = s.noActivate ? GetDesktopWindow() : nullptr;
    const SIZE size = OuterSize();
    title_ = Widen(form.Caption());
    // WM_NCCREATE already took the handle; the window must not be destroyed by taking it twice.
    HWND created = CreateWindowExW(exStyle_, kClassName, title_.c_str(), style_, form.Left(), form.Top(),
                                   size.cx, size.cy, owner, nullptr, GetModuleHandleW(nullptr), this);
    if (!created) {
        hwnd_.Release();  // a window that failed in its creation messages is gone already
        ThrowLastError("Cannot create the window " + form.Name());
    }
    if (hwnd_.Get() != created) hwnd_.Reset(created);
    if (s.colourKeyWhite) SetLayeredWindowAttributes(hwnd_.Get(), RGB(255, 255, 255), 0, LWA_COLORKEY);
    // A form that has no hint gets no tooltip window until it has one (see Invalidate): the About and icon
    // windows never do, and each tooltip window costs the start some milliseconds.
    if (form.HasHint()) CreateTooltip();
    if (form.Visible()) VisibleChanged();
}

Win32FormPeer::~Win32FormPeer() {
    tooltip_.Reset();
    if (hwnd_) SetWindowLongPtrW(hwnd_.Get(), GWLP_USERDATA, 0);
}

SIZE Win32FormPeer::OuterSize() const {
    // Width and Height are the client area, as the framework's are. Only the size is computed here: the
    // position (Left, Top) may be any int, from a hand-edited screen size, and no edge is derived from it.
    SIZE size{form_.Width(), form_.Height()};
    if (!form_.style.borderless) {
        RECT frame{0, 0, form_.Width(), form_.Height()};
        AdjustWindowRectEx(&frame, style_, FALSE, exStyle_);
        size = {frame.right - frame.left, frame.bottom - frame.top};
    }
    return size;
}

void Win32FormPeer::BoundsChanged() {
    if (!hwnd_ || pushingBounds_) return;
    const SIZE size = OuterSize();
    pushingBounds_ = true;
    SetWindowPos(hwnd_.Get(), nullptr, form_.Left(), form_.Top(), size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_NOACTIVATE);
    pushingBounds_ = false;
}

// The window was moved or sized from outside (the user dragging its frame): the form follows.
void Win32FormPeer::PullBoundsFromWindow() {
    if (pushingBounds_ || IsIconic(hwnd_.Get())) return;
    RECT window{}, client{};
    GetWindowRect(hwnd_.Get(), &window);
    GetClientRect(hwnd_.Get(), &client);
    pushingBounds_ = true;
    form_.Control::SetLeft(window.left);
    form_.Control::SetTop(window.top);
    form_.Control::SetWidth(client.right);
    form_.Control::SetHeight(client.bottom);
    pushingBounds_ = false;
}

void Win32FormPeer::ApplyPlacement() {
    bool centre = form_.placement == Placement::DesktopCenter ||
                  (form_.placement == Placement::ScreenCenter && !shownOnce_);
    shownOnce_ = true;
    if (!centre) return;
    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (form_.placement == Placement::DesktopCenter) {
        area.left = GetSystemMetrics(SM_XVIRTUALSCREEN);
        area.top = GetSystemMetrics(SM_YVIRTUALSCREEN);
        area.right = area.left + GetSystemMetrics(SM_CXVIRTUALSCREEN);
        area.bottom = area.top + GetSystemMetrics(SM_CYVIRTUALSCREEN);
    }
    const SIZE outer = OuterSize();
    const int width = outer.cx, height = outer.cy;
    form_.SetLeft(area.left + (area.right - area.left - width) / 2);
    form_.SetTop(area.top + (area.bottom - area.top - height) / 2);
}

void Win32FormPeer::VisibleChanged() {
    if (!hwnd_) return;
    if (form_.Visible()) {
        ApplyPlacement();
        ShowWindow(hwnd_.Get(), form_.style.noActivate ? SW_SHOWNOACTIVATE : SW_SHOW);
        if (form_.style.stayOnTop)
            SetWindowPos(hwnd_.Get(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    } else {
        if (tooltip_) SendMessageW(tooltip_.Get(), TTM_POP, 0, 0);
        ShowWindow(hwnd_.Get(), SW_HIDE);
        trackingLeave_ = false;
        hintControl_ = nullptr;
        hintText_.clear();
    }
}

void Win32FormPeer::Invalidate() {
    if (!hwnd_) return;
    InvalidateRect(hwnd_.Get(), nullptr, FALSE);
    std::wstring title = Widen(form_.Caption());
    if (title != title_) {
        title_ = title;
        SetWindowTextW(hwnd_.Get(), title_.c_str());
    }
    // A hint given now exists before the pointer can reach its control, so the tooltip sees every move.
    if (!tooltip_ && form_.HasHint()) CreateTooltip();
    UpdateHint();
}

void Win32FormPeer::SetMouseCapture(bool on) {
    if (on)
        SetCapture(hwnd_.Get());
    else if (GetCapture() == hwnd_.Get())
        ReleaseCapture();
}

void Win32FormPeer::Paint() {
    // The guard ends the paint also when drawing fails, so that the window does not ask again at once.
    platform::win32::PaintDc paint(hwnd_.Get());
    RECT client{};
    GetClientRect(hwnd_.Get(), &client);
    if (client.right <= 0 || client.bottom <= 0) return;
    // Drawn off screen and copied in one go, so that the tree never flickers while it is built up. A DIB,
    // not a compatible bitmap: its pixels go back to the system when it is deleted (see Dib.h).
    platform::win32::UniqueMemoryDc memory(CreateCompatibleDC(paint.Get()));
    platform::win32::UniqueHbitmap bitmap = CreateDib32(client.right, client.bottom);
    {
        platform::win32::SelectedObject selected(memory.Get(), bitmap.Get());
        PaintForm(memory.Get(), form_, fonts_);
        BitBlt(paint.Get(), 0, 0, client.right, client.bottom, memory.Get(), 0, 0, SRCCOPY);
    }
}

void Win32FormPeer::MouseButton(UINT message, WPARAM wParam, LPARAM lParam) {
    const ButtonMessage* m = FindButtonMessage(message);
    if (m->down)
        form_.Mouse().ButtonDown(PointOf(lParam), m->button, m->isDouble, HeldState(wParam));
    else
        form_.Mouse().ButtonUp(PointOf(lParam), m->button, HeldState(wParam));
    UpdateHint();
}

void Win32FormPeer::MouseMove(WPARAM wParam, LPARAM lParam) {
    if (!trackingLeave_) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd_.Get(), 0};
        trackingLeave_ = TrackMouseEvent(&track) != FALSE;
    }
    form_.Mouse().Move(PointOf(lParam), HeldState(wParam));
    UpdateHint();
}

void Win32FormPeer::CreateTooltip() {
    tooltip_.Reset(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                   WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, hwnd_.Get(), nullptr,
                                   GetModuleHandleW(nullptr), nullptr));
    if (!tooltip_) return;
    TOOLINFOW tool = ToolInfo(hwnd_.Get());
    tool.uFlags = TTF_SUBCLASS;
    tool.rect = {0, 0, 0x7FFF, 0x7FFF};  // the whole client area; the text follows the hovered control
    tool.lpszText = const_cast<wchar_t*>(L"");
    SendMessageW(tooltip_.Get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    // A width limit turns on line breaking, so that the hints' own line breaks show.
    SendMessageW(tooltip_.Get(), TTM_SETMAXTIPWIDTH, 0, kMaxTipWidth);
    SendMessageW(tooltip_.Get(), TTM_ACTIVATE, FALSE, 0);
}

void Win32FormPeer::UpdateHint() {
    if (!tooltip_) return;
    const Control* hovered = form_.Mouse().Hovered();
    std::string text = hovered && hovered->ShowHint() ? hovered->Hint() : std::string();
    if (hovered == hintControl_ && text == hintText_) return;
    hintControl_ = hovered;
    hintText_ = text;
    SendMessageW(tooltip_.Get(), TTM_POP, 0, 0);
    std::wstring wide = Widen(text);
    TOOLINFOW tool = ToolInfo(hwnd_.Get());
    tool.lpszText = wide.data();
    SendMessageW(tooltip_.Get(), TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(tooltip_.Get(), TTM_ACTIVATE, text.empty() ? FALSE : TRUE, 0);
}

LRESULT CALLBACK Win32FormPeer::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    try {
        if (message == WM_NCCREATE) {
            auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
            reinterpret_cast<Win32FormPeer*>(create->lpCreateParams)->hwnd_.Reset(hwnd);
        }
        auto* self = reinterpret_cast<Win32FormPeer*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (!self) return DefWindowProcW(hwnd, message, wParam, lParam);
        return self->OnMessage(message, wParam, lParam);
    } catch (...) {
        // Nothing may leave a window procedure: the system's code that called it cannot unwind.
        ReportCurrentException();
        return 0;
    }
}

LRESULT Win32FormPeer::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    HWND hwnd = hwnd_.Get();
    if (FindButtonMessage(message)) {
        MouseButton(message, wParam, lParam);
        return 0;
    }
    switch (message) {
        case WM_MOUSEMOVE:
            MouseMove(wParam, lParam);
            return 0;
        case WM_MOUSELEAVE:
            trackingLeave_ = false;
            // While a control holds the mouse the pointer may roam outside; its release settles hover.
            if (!form_.Mouse().Captured()) form_.Mouse().LeaveForm();
            UpdateHint();
            return 0;
        case WM_CAPTURECHANGED:
            // The mouse went to another window (or was released): no later release here ends the press.
            if (reinterpret_cast<HWND>(lParam) != hwnd) form_.Mouse().CaptureLost();
            return 0;
        case WM_MOUSEACTIVATE:
            // The extended style alone does not keep a click from activating the window (Wine answers
            // MA_ACTIVATE for it): say so explicitly, so the application in front keeps its selection.
            if (form_.style.noActivate) return MA_NOACTIVATE;
            break;
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT:
            Dispatch([&] { Paint(); });
            return 0;
        case WM_WINDOWPOSCHANGED:
            PullBoundsFromWindow();
            break;
        case WM_CLOSE:
            // The frame's close button: the main form ends the program, any other form is only hidden.
            Dispatch([&] { form_.Close(); });
            return 0;
        default:
            break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace selvane::ui::win32

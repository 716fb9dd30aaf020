#include "handoff/win32/Win32Desktop.h"

#include <windows.h>

#include <cstring>
#include <vector>

#include "handoff/SendKeys.h"
#include "handoff/win32/Win32ClipboardSnapshot.h"
#include "platform/win32/Handles.h"
#include "platform/win32/ShellOpen.h"
#include "platform/win32/Utf.h"

namespace selvane::handoff::win32 {
namespace {

using platform::win32::GlobalLockGuard;
using platform::win32::Narrow;
using platform::win32::OpenedClipboard;
using platform::win32::UniqueHglobal;
using platform::win32::Widen;

// Another program may hold the clipboard for a moment (a copy in progress, a clipboard manager). One that
// holds it longer is not waited for: the action stops instead.
constexpr DWORD kClipboardRetryMs = 10;
constexpr LONGLONG kClipboardPatienceMs = 250;

LONGLONG MillisecondsSince(const LARGE_INTEGER& start) {
    LARGE_INTEGER frequency, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&now);
    return (now.QuadPart - start.QuadPart) * 1000 / frequency.QuadPart;
}

// Waits, answering only the messages that other threads send to this one's windows. The clipboard window
// is ours: when the application in front copies, it waits for that window to answer WM_DESTROYCLIPBOARD and
// holds the clipboard open until then. Posted messages (mouse, timers) stay queued, so the pause still
// blocks the program as a plain sleep would. Timed by the performance counter: Wine's tick count may lag by
// up to 16 ms, which each pause would add.
void WaitAnsweringSentMessages(DWORD milliseconds) {
    LARGE_INTEGER frequency, start, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    const LONGLONG duration = frequency.QuadPart * milliseconds / 1000;
    for (;;) {
        MSG message;
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        QueryPerformanceCounter(&now);
        const LONGLONG left = duration - (now.QuadPart - start.QuadPart);
        if (left <= 0) return;
        const auto leftMs = static_cast<DWORD>((left * 1000 + frequency.QuadPart - 1) / frequency.QuadPart);
        MsgWaitForMultipleObjects(0, nullptr, FALSE, leftMs, QS_SENDMESSAGE);
    }
}

// Opens the clipboard, trying again for a while when another program holds it, and answering what other
// threads send meanwhile (the application in front may be waiting for our clipboard window).
bool OpenPatiently(OpenedClipboard& clipboard, HWND owner) {
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    while (!clipboard.Open(owner)) {
        if (MillisecondsSince(start) >= kClipboardPatienceMs) return false;
        WaitAnsweringSentMessages(kClipboardRetryMs);
    }
    return true;
}

}  // namespace

void Win32Desktop::SendKeys(const std::string& keys) {
    handoff::SendKeys(keySink, keys, true);
}

void Win32Desktop::Pause(int milliseconds) {
    WaitAnsweringSentMessages(static_cast<DWORD>(milliseconds));
}

HWND Win32Desktop::ClipboardWindow() {
    if (!clipboardWindow)
        clipboardWindow.Reset(CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                              GetModuleHandleW(nullptr), nullptr));
    return clipboardWindow.Get();
}

std::optional<std::string> Win32Desktop::ClipboardText() {
    OpenedClipboard clipboard;
    if (!OpenPatiently(clipboard, ClipboardWindow())) return std::nullopt;
    HANDLE memory = GetClipboardData(CF_UNICODETEXT);
    GlobalLockGuard lock(memory);
    if (!lock.Data()) return std::string();
    // The text ends at its first zero, and never beyond the block.
    const auto* text = static_cast<const wchar_t*>(lock.Data());
    const std::size_t capacity = GlobalSize(memory) / sizeof(wchar_t);
    std::size_t length = 0;
    while (length < capacity && text[length] != L'\0') ++length;
    return Narrow(std::wstring(text, length));
}

bool Win32Desktop::SetClipboardText(const std::string& text) {
    const std::wstring wide = Widen(text);
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    UniqueHglobal memory(GlobalAlloc(GMEM_MOVEABLE, bytes));
    if (!memory) return false;
    {
        GlobalLockGuard lock(memory.Get());
        if (!lock.Data()) return false;
        std::memcpy(lock.Data(), wide.c_str(), bytes);
    }
    OpenedClipboard clipboard;
    if (!OpenPatiently(clipboard, ClipboardWindow()) || !EmptyClipboard()) return false;
    // On success the clipboard owns the block.
    if (!SetClipboardData(CF_UNICODETEXT, memory.Get())) return false;
    memory.Release();
    return true;
}

std::unique_ptr<ClipboardSnapshot> Win32Desktop::SaveClipboard() {
    OpenedClipboard clipboard;
    if (!OpenPatiently(clipboard, ClipboardWindow())) return nullptr;
    return Win32ClipboardSnapshot::OfOpenClipboard();
}

bool Win32Desktop::RestoreClipboard(const ClipboardSnapshot& snapshot) {
    const auto* saved = dynamic_cast<const Win32ClipboardSnapshot*>(&snapshot);
    if (!saved) return false;
    OpenedClipboard clipboard;
    if (!OpenPatiently(clipboard, ClipboardWindow()) || !EmptyClipboard()) return false;
    return saved->PutOnOpenClipboard();
}

void Win32Desktop::ShellOpen(const std::string& address) {
    platform::win32::ShellOpen(owner, address);
}

std::string Win32Desktop::ForegroundWindowTitle() {
    HWND window = GetForegroundWindow();
    if (!window) return {};
    // ANSI bytes on purpose: the browser names are compared as the code page shows them ("Microsoft? Edge").
    const int size = GetWindowTextLengthA(window) + 1;
    std::vector<char> buffer(static_cast<std::size_t>(size), '\0');
    GetWindowTextA(window, buffer.data(), size);
    std::size_t begin = 0, end = buffer.size();
    while (begin < end && static_cast<unsigned char>(buffer[begin]) <= 0x20) ++begin;
    while (end > begin && static_cast<unsigned char>(buffer[end - 1]) <= 0x20) --end;
    return std::string(buffer.data() + begin, end - begin);
}

ShellKind Win32Desktop::Shell() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version") ? ShellKind::Wine : ShellKind::Windows;
}

}  // namespace selvane::handoff::win32

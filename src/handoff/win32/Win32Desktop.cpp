#include "handoff/win32/Win32Desktop.h"

#include <windows.h>

#include <cstring>
#include <memory>
#include <vector>

#include "handoff/SendKeys.h"
#include "platform/win32/ShellOpen.h"
#include "platform/win32/Utf.h"

namespace selvane::handoff::win32 {
namespace {

using platform::win32::Narrow;
using platform::win32::Widen;

// Another program may hold the clipboard for a moment (a copy in progress, a clipboard manager).
constexpr int kClipboardOpenTries = 10;
constexpr DWORD kClipboardRetryMs = 10;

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

class OpenClipboardGuard {
  public:
    explicit OpenClipboardGuard(HWND owner) {
        for (int i = 0; i < kClipboardOpenTries && !open; ++i) {
            if (i > 0) WaitAnsweringSentMessages(kClipboardRetryMs);
            open = OpenClipboard(owner) != 0;
        }
    }
    ~OpenClipboardGuard() {
        if (open) CloseClipboard();
    }
    OpenClipboardGuard(const OpenClipboardGuard&) = delete;
    OpenClipboardGuard& operator=(const OpenClipboardGuard&) = delete;
    explicit operator bool() const { return open; }

  private:
    bool open = false;
};

class GlobalLockGuard {
  public:
    explicit GlobalLockGuard(HGLOBAL memory) : memory(memory), data(memory ? GlobalLock(memory) : nullptr) {}
    ~GlobalLockGuard() {
        if (data) GlobalUnlock(memory);
    }
    GlobalLockGuard(const GlobalLockGuard&) = delete;
    GlobalLockGuard& operator=(const GlobalLockGuard&) = delete;
    void* Data() const { return data; }

  private:
    HGLOBAL memory;
    void* data;
};

struct GlobalFreeDeleter {
    void operator()(void* memory) const { GlobalFree(memory); }
};
using GlobalMemory = std::unique_ptr<void, GlobalFreeDeleter>;

}  // namespace

Win32Desktop::~Win32Desktop() {
    if (clipboardWindow) DestroyWindow(static_cast<HWND>(clipboardWindow));
}

void Win32Desktop::SendKeys(const std::string& keys) {
    handoff::SendKeys(keySink, keys, true);
}

void Win32Desktop::Pause(int milliseconds) {
    WaitAnsweringSentMessages(static_cast<DWORD>(milliseconds));
}

void* Win32Desktop::ClipboardWindow() {
    if (!clipboardWindow)
        clipboardWindow = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                          GetModuleHandleW(nullptr), nullptr);
    return clipboardWindow;
}

std::string Win32Desktop::ClipboardText() {
    OpenClipboardGuard clipboard(static_cast<HWND>(ClipboardWindow()));
    if (!clipboard) return {};
    HANDLE memory = GetClipboardData(CF_UNICODETEXT);
    GlobalLockGuard lock(memory);
    if (!lock.Data()) return {};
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
    GlobalMemory memory(GlobalAlloc(GMEM_MOVEABLE, bytes));
    if (!memory) return false;
    {
        GlobalLockGuard lock(memory.get());
        if (!lock.Data()) return false;
        std::memcpy(lock.Data(), wide.c_str(), bytes);
    }
    OpenClipboardGuard clipboard(static_cast<HWND>(ClipboardWindow()));
    if (!clipboard || !EmptyClipboard()) return false;
    // On success the clipboard owns the block.
    if (!SetClipboardData(CF_UNICODETEXT, memory.get())) return false;
    memory.release();
    return true;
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

}  // namespace selvane::handoff::win32

// The real desktop under Wine: the Unicode clipboard, key events into a window of this process, the
// thread's Num Lock state and the foreground title.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "handoff/ToolbarKeys.h"
#include "handoff/win32/Win32Desktop.h"
#include "platform/win32/Handles.h"
#include "platform/win32/Win32System.h"

namespace selvane::handoff::win32 {
namespace {

const char* const kMixedText =
    "Gr\xC3\xB6\xC3\x9F"
    "e \xE2\x80\x94 \xE4\xB8\xAD\xE6\x96\x87";  // Größe — 中文
const wchar_t* const kMixedWide =
    L"Gr\u00F6\u00DF"
    L"e \u2014 \u4E2D\u6587";

std::wstring ClipboardUnicodeText() {
    std::wstring text;
    if (!OpenClipboard(nullptr)) return L"<not opened>";
    if (HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* data = static_cast<const wchar_t*>(GlobalLock(memory))) {
            text = data;
            GlobalUnlock(memory);
        }
    }
    CloseClipboard();
    return text;
}

TEST(Win32Clipboard, NonAsciiTextRoundTripsAsUnicode) {
    platform::win32::Win32System system;
    Win32Desktop desktop(system);
    desktop.SetClipboardText(kMixedText);
    EXPECT_EQ(ClipboardUnicodeText(), kMixedWide);  // what other programs read
    EXPECT_EQ(desktop.ClipboardText(), kMixedText);
}

void PutClipboardUnicodeText(const std::wstring& text) {
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
    CloseClipboard();
}

// Another program's text may hold a UTF-16 unit that is half of no pair: read and put back, it is the same.
TEST(Win32Clipboard, UnpairedSurrogatesArePutBackExactlyAsRead) {
    platform::win32::Win32System system;
    Win32Desktop desktop(system);
    for (const wchar_t* text :
         {L"lone \xD83D high", L"\xDE00 lone low", L"end \xDBFF", L"\xDE00\xD83D\U0001F600"}) {
        PutClipboardUnicodeText(text);
        const std::string read = desktop.ClipboardText();
        desktop.SetClipboardText("the address");
        desktop.SetClipboardText(read);
        EXPECT_EQ(ClipboardUnicodeText(), text);
    }
}

TEST(Win32Clipboard, EmptyTextIsPutAndAClipboardWithoutTextReadsEmpty) {
    platform::win32::Win32System system;
    Win32Desktop desktop(system);
    desktop.SetClipboardText("something");
    desktop.SetClipboardText("");
    EXPECT_EQ(ClipboardUnicodeText(), L"");

    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    EXPECT_EQ(desktop.ClipboardText(), "");
}

TEST(Win32Clipboard, WaitsBrieflyForAnotherHolderToLetGo) {
    platform::win32::Win32System system;
    Win32Desktop desktop(system);
    desktop.SetClipboardText("before");
    HANDLE opened = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread holder([opened] {
        OpenClipboard(nullptr);
        SetEvent(opened);
        Sleep(30);
        CloseClipboard();
    });
    WaitForSingleObject(opened, INFINITE);
    desktop.SetClipboardText("after");
    holder.join();
    CloseHandle(opened);
    EXPECT_EQ(desktop.ClipboardText(), "after");
}

TEST(Win32Clipboard, AWriteWhileAnotherHolderKeepsItOpenFailsAndLeavesItAsItWas) {
    platform::win32::Win32System system;
    Win32Desktop desktop(system);
    ASSERT_TRUE(desktop.SetClipboardText("before"));
    HANDLE opened = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread holder([opened, release] {
        OpenClipboard(nullptr);
        SetEvent(opened);
        WaitForSingleObject(release, 5000);
        CloseClipboard();
    });
    WaitForSingleObject(opened, INFINITE);
    const bool written = desktop.SetClipboardText("after");
    SetEvent(release);
    holder.join();
    CloseHandle(opened);
    CloseHandle(release);
    EXPECT_FALSE(written);
    EXPECT_EQ(desktop.ClipboardText(), "before");
}

// A top-level window with a multi-line EDIT whose key-down and character messages are logged.
class KeyTarget {
  public:
    KeyTarget() {
        frameWindow.Reset(CreateWindowExW(0, L"STATIC", L"  Start - Google Chrome \t",
                                          WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 200, nullptr,
                                          nullptr, GetModuleHandleW(nullptr), nullptr));
        frame = frameWindow.Get();
        edit = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_WANTRETURN, 0, 0,
                               380, 150, frame, nullptr, GetModuleHandleW(nullptr), nullptr);
        SetPropW(edit, L"KeyTarget", this);
        editProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&KeyTarget::LoggingProc)));
        Reset();
    }

    // In front, focused, empty and with empty logs, for the next test.
    void Reset() {
        SetForegroundWindow(frame);
        SetFocus(edit);
        Pump();
        SetWindowTextW(edit, L"");
        keyDowns.clear();
        chars.clear();
    }
    ~KeyTarget() { RemovePropW(edit, L"KeyTarget"); }
    KeyTarget(const KeyTarget&) = delete;
    KeyTarget& operator=(const KeyTarget&) = delete;

    static void Pump() {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

    std::wstring Text() const {
        wchar_t buffer[256] = {};
        GetWindowTextW(edit, buffer, 256);
        return buffer;
    }

    platform::win32::UniqueHwnd frameWindow;
    HWND frame = nullptr, edit = nullptr;
    std::vector<WPARAM> keyDowns;
    std::wstring chars;

  private:
    static LRESULT CALLBACK LoggingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = static_cast<KeyTarget*>(GetPropW(hwnd, L"KeyTarget"));
        if (message == WM_KEYDOWN) self->keyDowns.push_back(wParam);
        if (message == WM_CHAR) self->chars += static_cast<wchar_t>(wParam);
        return CallWindowProcW(self->editProc, hwnd, message, wParam, lParam);
    }

    WNDPROC editProc = nullptr;
};

// One window for all key tests: Wine without a window manager waits 2 s to destroy a top-level window.
class Win32Foreground : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { target = new KeyTarget; }
    static void TearDownTestSuite() {
        delete target;
        target = nullptr;
    }
    void SetUp() override { target->Reset(); }

    static KeyTarget* target;
    platform::win32::Win32System system;
    Win32Desktop desktop{system};
};

KeyTarget* Win32Foreground::target = nullptr;

TEST_F(Win32Foreground, KeysReachTheFocusedWindowAndAreDispatchedWhileWaiting) {
    ASSERT_EQ(GetFocus(), target->edit);
    desktop.SendKeys("abc{enter}");
    // No pumping here: waiting on has dispatched the keyboard messages between the events.
    EXPECT_EQ(target->keyDowns, (std::vector<WPARAM>{'A', 'B', 'C', VK_RETURN}));
    EXPECT_EQ(target->Text(), L"abc\r\n");
}

TEST_F(Win32Foreground, ShiftedKeysLeaveNoModifierDown) {
    desktop.SendKeys("+(ab)C");
    EXPECT_EQ(target->chars, L"ABC");
    EXPECT_EQ(GetKeyState(VK_SHIFT) & 0x8000, 0);
}

TEST_F(Win32Foreground, NumLockTogglesTheThreadKeyStateOnly) {
    const bool before = (GetKeyState(VK_NUMLOCK) & 1) != 0;
    desktop.SendKeys("{numlock}");
    EXPECT_NE((GetKeyState(VK_NUMLOCK) & 1) != 0, before);
    EXPECT_TRUE(target->keyDowns.empty());
}

// Merge copies with nothing selected in the window in front: the clipboard's text, unpaired surrogate
// and all, is gathered once, whatever the number of presses.
TEST_F(Win32Foreground, MergeCopiesWithoutASelectionGatherTheClipboardTextOnceAndExactly) {
    PutClipboardUnicodeText(L"alpha \xD83D");
    int clickLatch = 0;
    std::string mergeBuffer;
    for (int press = 0; press < 4; ++press) MergeCopy(desktop, clickLatch, mergeBuffer);
    EXPECT_EQ(ClipboardUnicodeText(), L"alpha \xD83D ");
}

TEST_F(Win32Foreground, ForegroundTitleIsTrimmedAnsi) {
    ASSERT_EQ(GetForegroundWindow(), target->frame);
    EXPECT_EQ(desktop.ForegroundWindowTitle(), "Start - Google Chrome");
}

TEST_F(Win32Foreground, TitleCharacterOutsideTheCodePageReadsAsQuestionMark) {
    // Edge puts a zero-width space after "Microsoft"; the ANSI title shows it as "?".
    SetWindowTextW(target->frame, L"Start - Microsoft\u200B Edge");
    const std::string title = desktop.ForegroundWindowTitle();
    SetWindowTextW(target->frame, L"  Start - Google Chrome \t");
    EXPECT_EQ(title, "Start - Microsoft? Edge");
}

}  // namespace
}  // namespace selvane::handoff::win32

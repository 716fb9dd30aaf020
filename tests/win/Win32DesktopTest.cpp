// The real desktop under Wine: the Unicode clipboard, key events into a window of this process, the
// thread's Num Lock state and the foreground title.
#include <gtest/gtest.h>
#include <shlobj.h>
#include <windows.h>

#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../unit/fakes/FakeActionHost.h"
#include "handoff/ToolbarKeys.h"
#include "handoff/win32/Win32Desktop.h"
#include "platform/win32/Handles.h"
#include "platform/win32/Win32System.h"
#include "services/Catalogue.h"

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
        const std::string read = desktop.ClipboardText().value();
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

// Another program that holds the clipboard open, on a thread of its own: from the constructor's return until
// holdMs have passed or Release() is called, whichever comes first.
class ClipboardHolder {
  public:
    explicit ClipboardHolder(DWORD holdMs) : release(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
        HANDLE opened = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        holder = std::thread([opened, release = release, holdMs] {
            OpenClipboard(nullptr);
            SetEvent(opened);
            WaitForSingleObject(release, holdMs);
            CloseClipboard();
        });
        WaitForSingleObject(opened, INFINITE);
        CloseHandle(opened);
    }
    ~ClipboardHolder() {
        Release();
        CloseHandle(release);
    }
    ClipboardHolder(const ClipboardHolder&) = delete;
    ClipboardHolder& operator=(const ClipboardHolder&) = delete;
    // Lets go of the clipboard now, if the hold has not ended, and waits until it is closed.
    void Release() {
        SetEvent(release);
        if (holder.joinable()) holder.join();
    }

  private:
    HANDLE release;
    std::thread holder;
};

TEST(Win32Clipboard, WaitsBrieflyForAnotherHolderToLetGo) {
    platform::win32::Win32System system;
    Win32Desktop desktop(system);
    desktop.SetClipboardText("before");
    {
        ClipboardHolder holder(30);
        desktop.SetClipboardText("after");
    }
    EXPECT_EQ(desktop.ClipboardText(), "after");
}

// Another program holds the clipboard open for a while. The desktop waits 250 ms for it: a 100 ms hold is
// waited out and the read gets the text; a 390 ms hold is not, and the read gives up after the 250 ms (timed
// by the same counter as the wait, so this bound is exact) and within 120 ms more, before that hold ends: a
// patience of 370 ms or more fails here. The margin as measured under Wine, give-up in ms (min/median/max):
// idle 250/255/276 over 250 runs; every core busy (stress-ng --cpu 8 on 8 cores) 250/258/276 over 250; twice
// that 250/259/324 over 1,150; four times 250/264/361 over 300.
TEST(Win32Clipboard, AReadWaitsOutAHoldWellInsideItsPatienceAndGivesUpOnALongerOneWhenThePatienceEnds) {
    constexpr LONGLONG kPatienceMs = 250;
    constexpr LONGLONG kGivenUpByMs = kPatienceMs + 120;
    struct Case {
        DWORD holdMs;
        bool reads;
    };
    const Case cases[] = {{100, true}, {390, false}};
    platform::win32::Win32System system;
    Win32Desktop desktop(system);
    ASSERT_TRUE(desktop.SetClipboardText("held"));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.holdMs) + " ms held");
        LARGE_INTEGER frequency, start, end;
        std::optional<std::string> read;
        {
            ClipboardHolder holder(c.holdMs);
            QueryPerformanceFrequency(&frequency);
            QueryPerformanceCounter(&start);
            read = desktop.ClipboardText();
            QueryPerformanceCounter(&end);
        }
        const LONGLONG waitedMs = (end.QuadPart - start.QuadPart) * 1000 / frequency.QuadPart;
        if (c.reads) {
            EXPECT_EQ(read, std::optional<std::string>("held"));
        } else {
            EXPECT_FALSE(read.has_value()) << "the read waited out the hold, after " << waitedMs << " ms";
            EXPECT_GE(waitedMs, kPatienceMs) << "the read gave up early";
            EXPECT_LT(waitedMs, kGivenUpByMs) << "the read gave up late";
        }
    }
}

// A window of this thread that notes whether a message sent to it from another thread was answered while
// a clipboard call of this thread was still waiting.
class SentMessageProbe {
  public:
    SentMessageProbe() {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = &SentMessageProbe::Proc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"SentMessageProbe";
        RegisterClassW(&windowClass);
        window.Reset(CreateWindowExW(0, L"SentMessageProbe", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                     GetModuleHandleW(nullptr), nullptr));
    }
    HWND Get() const { return window.Get(); }
    static inline bool waiting = false;  // set around the clipboard call
    static inline bool answeredWhileWaiting = false;

  private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_APP) answeredWhileWaiting = waiting;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    platform::win32::UniqueHwnd window;
};

// Another program keeps the clipboard open longer than the desktop waits: a read is no text but a failure,
// no snapshot is taken, a write fails and leaves the clipboard as it was; and all the while the thread
// answers what other threads send it.
TEST(Win32Clipboard, WhileAnotherHolderKeepsItOpenReadsSavesAndWritesFailAndTheThreadAnswers) {
    platform::win32::Win32System system;
    Win32Desktop desktop(system);
    ASSERT_TRUE(desktop.SetClipboardText("before"));
    SentMessageProbe probe;
    ClipboardHolder holder(10000);
    DWORD_PTR result = 0;
    LRESULT sent = 0;
    HWND target = probe.Get();
    std::thread sender([target, &sent, &result] {
        Sleep(30);
        sent = SendMessageTimeoutW(target, WM_APP, 0, 0, SMTO_NORMAL, 5000, &result);
    });

    SentMessageProbe::waiting = true;
    const std::optional<std::string> read = desktop.ClipboardText();
    SentMessageProbe::waiting = false;
    sender.join();
    const bool saved = desktop.SaveClipboard() != nullptr;
    const bool written = desktop.SetClipboardText("after");
    holder.Release();

    EXPECT_FALSE(read.has_value());
    EXPECT_NE(sent, 0);
    EXPECT_TRUE(SentMessageProbe::answeredWhileWaiting);
    EXPECT_FALSE(saved);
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

// A clipboard format as another program puts it there: its id and the bytes of its memory block.
struct ClipboardFormat {
    UINT id;
    std::vector<unsigned char> bytes;
};

template <typename T>
std::vector<unsigned char> BytesOf(const T* data, std::size_t count) {
    const auto* begin = reinterpret_cast<const unsigned char*>(data);
    return std::vector<unsigned char>(begin, begin + count * sizeof(T));
}

void PutClipboardFormats(const std::vector<ClipboardFormat>& formats) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    for (const auto& format : formats) {
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, format.bytes.size());
        std::memcpy(GlobalLock(memory), format.bytes.data(), format.bytes.size());
        GlobalUnlock(memory);
        if (!SetClipboardData(format.id, memory)) GlobalFree(memory);
    }
    CloseClipboard();
}

// The memory block of a format as another program reads it; nothing when the clipboard does not offer it.
std::optional<std::vector<unsigned char>> ClipboardBytes(UINT id) {
    std::optional<std::vector<unsigned char>> bytes;
    if (!OpenClipboard(nullptr)) return bytes;
    if (HANDLE memory = GetClipboardData(id)) {
        if (const void* data = GlobalLock(memory)) {
            bytes = BytesOf(static_cast<const unsigned char*>(data), GlobalSize(memory));
            GlobalUnlock(memory);
        }
    }
    CloseClipboard();
    return bytes;
}

// A 2 x 2 picture of 24 bits, each row padded to 8 bytes.
std::vector<unsigned char> SmallDib() {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = 2;
    header.biHeight = 2;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    header.biSizeImage = 16;
    std::vector<unsigned char> dib = BytesOf(&header, 1);
    const unsigned char pixels[16] = {0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0, 0,
                                      0x70, 0x80, 0x90, 0xA0, 0xB0, 0xC0, 0, 0};
    dib.insert(dib.end(), pixels, pixels + 16);
    return dib;
}

std::vector<unsigned char> FileList() {
    DROPFILES header{};
    header.pFiles = sizeof header;
    header.fWide = TRUE;
    std::vector<unsigned char> list = BytesOf(&header, 1);
    const wchar_t names[] = L"C:\\photos\\a.jpg\0C:\\photos\\b.jpg\0";
    const std::vector<unsigned char> tail = BytesOf(names, sizeof names / sizeof names[0]);
    list.insert(list.end(), tail.begin(), tail.end());
    return list;
}

// A keystroke hand-off of a real picture into the browser-titled window in front, whose field has nothing
// selected: its copy leaves the clipboard as another program filled it. Afterwards every format is back,
// byte for byte, and the field received the address (and, on Bing Translator, the later paste of what the
// clipboard holds again).
TEST_F(Win32Foreground, AKeystrokeHandOffPutsBackEveryFormatOfTheClipboardByteForByte) {
    const UINT html = RegisterClipboardFormatW(L"HTML Format");
    const UINT privateFormat = RegisterClipboardFormatW(L"Selvane test private format");
    const std::vector<unsigned char> privateBytes{0x00, 0x01, 0xFE, 0xFF, 0x00, 0x7F, 0x80};
    const char htmlText[] = "Version:0.9\r\n<html><body><b>solar</b> panel</body></html>";
    const ClipboardFormat text{CF_UNICODETEXT, BytesOf(L"solar panel", 12)};
    const ClipboardFormat page{html, BytesOf(htmlText, sizeof htmlText)};
    const ClipboardFormat other{privateFormat, privateBytes};
    const ClipboardFormat picture{CF_DIB, SmallDib()};
    const ClipboardFormat files{CF_HDROP, FileList()};
    const std::wstring metager = L"https://metager.org/meta/meta.ger3?eingabe=";
    struct Case {
        const char* what;
        const char* picture;
        std::vector<ClipboardFormat> formats;
        std::wstring typed;  // what the field holds afterwards
    };
    const Case cases[] = {
        {"a browser's copy", "Image155", {text, page, other}, metager + L"solar panel\r\n"},
        {"a picture alone", "Image155", {picture, other}, metager + L"\r\n"},
        {"a file list", "Image155", {files}, metager + L"\r\n"},
        {"a browser's copy, pasted again into the page",
         "Image102",
         {text, page, picture, other},
         L"https://www.bing.com/translator\r\nsolar panel\r\n"},
        {"a picture alone, pasted again into the page",
         "Image102",
         {picture},
         L"https://www.bing.com/translator\r\n\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        target->Reset();
        PutClipboardFormats(c.formats);
        testing::FakeActionHost host;  // the left button, "In New Tab" off
        services::RunPictureClick(c.picture, desktop, host);
        EXPECT_EQ(target->Text(), c.typed);
        for (const auto& format : c.formats) {
            const auto after = ClipboardBytes(format.id);
            ASSERT_TRUE(after.has_value()) << "format " << format.id << " is gone";
            ASSERT_GE(after->size(), format.bytes.size());
            EXPECT_EQ(std::vector<unsigned char>(after->begin(), after->begin() + format.bytes.size()),
                      format.bytes)
                << "format " << format.id;
        }
        const bool hadText = c.formats.front().id == CF_UNICODETEXT;
        EXPECT_EQ(IsClipboardFormatAvailable(CF_UNICODETEXT) != 0, hadText) << "no empty text in its place";
    }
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

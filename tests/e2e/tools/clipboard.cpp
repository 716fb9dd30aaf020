// The clipboard for the end-to-end scripts: "clipboard.exe get" writes its Unicode text as UTF-8 to
// standard output (nothing when it holds no text); "clipboard.exe set <text>" replaces it with the text;
// "clipboard.exe seq" writes its sequence number, which every change of the clipboard raises (so a script
// sees a write that left the same text); "clipboard.exe hold <ms>" opens the clipboard and keeps it open
// that long, as a program in the middle of a copy does, writing "held" to standard output once it holds it.
#include <windows.h>

#include <cstdlib>
#include <string>

namespace {

bool OpenClipboardPatiently() {
    // Another program may hold the clipboard open for a moment.
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (OpenClipboard(nullptr)) return true;
        Sleep(20);
    }
    return false;
}

int Get() {
    if (!OpenClipboardPatiently()) return 1;
    std::string out;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
            int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
            if (size > 1) {
                out.resize(size - 1);
                WideCharToMultiByte(CP_UTF8, 0, text, -1, &out[0], size, nullptr, nullptr);
            }
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), out.data(), static_cast<DWORD>(out.size()), &written, nullptr);
    return 0;
}

int Set(const wchar_t* text) {
    size_t bytes = (wcslen(text) + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory) return 1;
    memcpy(GlobalLock(memory), text, bytes);
    GlobalUnlock(memory);
    if (!OpenClipboardPatiently()) {
        GlobalFree(memory);
        return 1;
    }
    EmptyClipboard();
    if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
    CloseClipboard();
    return 0;
}

int Sequence() {
    const std::string out = std::to_string(GetClipboardSequenceNumber());
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), out.data(), static_cast<DWORD>(out.size()), &written, nullptr);
    return 0;
}

int Hold(const wchar_t* milliseconds) {
    if (!OpenClipboardPatiently()) return 1;
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), "held\n", 5, &written, nullptr);
    Sleep(static_cast<DWORD>(_wtoi(milliseconds)));
    CloseClipboard();
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc >= 2 && wcscmp(argv[1], L"get") == 0) return Get();
    if (argc >= 3 && wcscmp(argv[1], L"set") == 0) return Set(argv[2]);
    if (argc >= 2 && wcscmp(argv[1], L"seq") == 0) return Sequence();
    if (argc >= 3 && wcscmp(argv[1], L"hold") == 0) return Hold(argv[2]);
    return 2;
}

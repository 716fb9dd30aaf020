// Reads and sets the text of another program's edit field (notepad's) by window messages, so that a script
// can check what keys a hand-off typed there, and reset the field, without typing or focusing anything.
//   edittext.exe get <title part>          the field's text as UTF-8 on standard output, with tab, carriage
//                                          return, line feed and backslash written \t, \r, \n and \\ escapes
//   edittext.exe set <title part> <text>   replaces the text and selects all of it
//   edittext.exe end <title part>          drops the selection; the caret goes to the end of the text
// <title part> picks the first visible top-level window whose title contains it; its first EDIT child is
// the field. Exit code 3 when there is no such window or field.
#include <windows.h>

#include <string>

namespace {

struct Search {
    const wchar_t* titlePart;
    HWND found;
};

BOOL CALLBACK MatchTitle(HWND window, LPARAM lParam) {
    auto* search = reinterpret_cast<Search*>(lParam);
    if (!IsWindowVisible(window)) return TRUE;
    wchar_t title[512] = {};
    GetWindowTextW(window, title, 512);
    if (wcsstr(title, search->titlePart)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

HWND FindField(const wchar_t* titlePart) {
    Search search{titlePart, nullptr};
    EnumWindows(MatchTitle, reinterpret_cast<LPARAM>(&search));
    return search.found ? FindWindowExW(search.found, nullptr, L"Edit", nullptr) : nullptr;
}

std::wstring FieldText(HWND field) {
    LRESULT length = SendMessageW(field, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    LRESULT copied = SendMessageW(field, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]));
    text.resize(static_cast<size_t>(copied));
    return text;
}

// Control characters written visibly, so that a script compares one line of plain text.
std::wstring Escaped(const std::wstring& text) {
    std::wstring out;
    for (wchar_t c : text) {
        switch (c) {
            case L'\t':
                out += L"\\t";
                break;
            case L'\r':
                out += L"\\r";
                break;
            case L'\n':
                out += L"\\n";
                break;
            case L'\\':
                out += L"\\\\";
                break;
            default:
                out += c;
        }
    }
    return out;
}

void WriteUtf8(const std::wstring& text) {
    int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return;
    std::string out(size - 1, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, &out[0], size, nullptr, nullptr);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), out.data(), static_cast<DWORD>(out.size()), &written, nullptr);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) return 2;
    const std::wstring command = argv[1];
    HWND field = FindField(argv[2]);
    if (!field) return 3;
    if (command == L"get") {
        WriteUtf8(Escaped(FieldText(field)));
        return 0;
    }
    if (command == L"set" && argc >= 4) {
        SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(argv[3]));
        SendMessageW(field, EM_SETSEL, 0, -1);
        return 0;
    }
    if (command == L"end") {
        LRESULT length = SendMessageW(field, WM_GETTEXTLENGTH, 0, 0);
        SendMessageW(field, EM_SETSEL, length, length);
        return 0;
    }
    return 2;
}

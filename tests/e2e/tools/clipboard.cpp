// The clipboard for the end-to-end scripts: "clipboard.exe get" writes its Unicode text as UTF-8 to
// standard output (nothing when it holds no text); "clipboard.exe set <text>" replaces it with the text;
// "clipboard.exe seq" writes its sequence number, which every change of the clipboard raises (so a script
// sees a write that left the same text); "clipboard.exe hold <ms>" opens the clipboard and keeps it open
// that long, as a program in the middle of a copy does, writing "held" to standard output once it holds it;
// "clipboard.exe picture" replaces it with a small picture (a DIB) and a private registered format, as an
// image editor's copy does; "clipboard.exe describe" writes whether it holds text and the bytes of those
// two formats in hexadecimal ("none" for one it does not hold).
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

const wchar_t kPrivateFormat[] = L"Selvane e2e private format";

bool PutBytes(UINT format, const void* bytes, size_t size) {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!memory) return false;
    memcpy(GlobalLock(memory), bytes, size);
    GlobalUnlock(memory);
    if (SetClipboardData(format, memory)) return true;
    GlobalFree(memory);
    return false;
}

int Picture() {
    // 2 x 2 pixels of 24 bits, each row padded to 8 bytes.
    unsigned char dib[sizeof(BITMAPINFOHEADER) + 16] = {};
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(dib);
    header->biSize = sizeof(BITMAPINFOHEADER);
    header->biWidth = 2;
    header->biHeight = 2;
    header->biPlanes = 1;
    header->biBitCount = 24;
    header->biCompression = BI_RGB;
    header->biSizeImage = 16;
    const unsigned char pixels[16] = {0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0, 0,
                                      0x70, 0x80, 0x90, 0xA0, 0xB0, 0xC0, 0, 0};
    memcpy(dib + sizeof(BITMAPINFOHEADER), pixels, sizeof pixels);
    const unsigned char privateBytes[] = {0x00, 0x01, 0xFE, 0xFF, 0x00, 0x7F, 0x80};
    if (!OpenClipboardPatiently()) return 1;
    EmptyClipboard();
    const bool put = PutBytes(CF_DIB, dib, sizeof dib) &&
                     PutBytes(RegisterClipboardFormatW(kPrivateFormat), privateBytes, sizeof privateBytes);
    CloseClipboard();
    return put ? 0 : 1;
}

std::string Hex(UINT format) {
    HANDLE data = GetClipboardData(format);
    const auto* bytes = data ? static_cast<const unsigned char*>(GlobalLock(data)) : nullptr;
    if (!bytes) return "none";
    std::string out;
    const char digits[] = "0123456789abcdef";
    for (SIZE_T i = 0, size = GlobalSize(data); i < size; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 0x0F];
    }
    GlobalUnlock(data);
    return out;
}

int Describe() {
    if (!OpenClipboardPatiently()) return 1;
    std::string out = std::string("text: ") + (IsClipboardFormatAvailable(CF_UNICODETEXT) ? "yes" : "no");
    out += "\ndib: " + Hex(CF_DIB);
    out += "\nprivate: " + Hex(RegisterClipboardFormatW(kPrivateFormat));
    CloseClipboard();
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), out.data(), static_cast<DWORD>(out.size()), &written, nullptr);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc >= 2 && wcscmp(argv[1], L"get") == 0) return Get();
    if (argc >= 3 && wcscmp(argv[1], L"set") == 0) return Set(argv[2]);
    if (argc >= 2 && wcscmp(argv[1], L"seq") == 0) return Sequence();
    if (argc >= 3 && wcscmp(argv[1], L"hold") == 0) return Hold(argv[2]);
    if (argc >= 2 && wcscmp(argv[1], L"picture") == 0) return Picture();
    if (argc >= 2 && wcscmp(argv[1], L"describe") == 0) return Describe();
    return 2;
}

// Contact sheet of the painted artwork: every key at the size the main window shows it (times a scale),
// in a grid, for people to look at in a screenshot. Usage: artsheet.exe [scale] [key prefix]
#include <windows.h>

#include <cwchar>
#include <string>
#include <vector>

#include "artwork/Artwork.h"
#include "platform/win32/Handles.h"
#include "ui/win32/ArtPainter.h"

namespace {

using selvane::artwork::ArtKind;

// Scale from the first argument; it stays 1 when that argument is missing, zero, negative or not a
// number.
int gScale = 1;
std::vector<std::string> gKeys;

// Pixel size at scale 1 for each kind of artwork; hover toolbar glyphs are 2 px larger, and any
// other kind gets 32 x 32.
SIZE NaturalSize(const std::string& key) {
    const auto* d = selvane::artwork::Describe(key);
    switch (d->kind) {
        case ArtKind::TranslationTile:
            return {71, 71};
        case ArtKind::ToolbarGlyph:
            return d->hover ? SIZE{34, 34} : SIZE{32, 32};
        case ArtKind::DragPicture:
        case ArtKind::ProgramIcon:
            return {64, 64};
        case ArtKind::Decoration:
            return {202, 139};
        default:
            return {32, 32};
    }
}

void Paint(HWND window) {
    selvane::platform::win32::PaintDc paint(window);
    HDC dc = paint.Get();
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    int x = 8, y = 8, rowHeight = 0;
    selvane::platform::win32::UniqueHfont font(
        CreateFontW(-10, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial"));
    selvane::platform::win32::SelectedObject selectFont(dc, font.Get());
    for (const std::string& key : gKeys) {
        SIZE s = NaturalSize(key);
        const int w = s.cx * gScale, h = s.cy * gScale;
        // Each cell is at least 84 px wide so the label has room, plus a 6 px gap: a 71 px tile at
        // scale 1 gives 90, and at scale 2 gives 148.
        const int cellWidth = (w > 84 ? w : 84) + 6;
        // Wrapping to a new row moves down by the tallest picture of the row plus 16 px for its
        // label line.
        if (x + cellWidth > client.right) {
            x = 8;
            y += rowHeight + 16;
            rowHeight = 0;
        }
        RECT r{x, y, x + w, y + h};
        selvane::ui::win32::PaintArtwork(dc, r, key);
        // Each byte of the key becomes one wide character.
        std::wstring label(key.begin(), key.end());
        // The label gets a 13 px line just under the picture, 2 px narrower than the cell.
        RECT text{x, y + h + 1, x + cellWidth - 2, y + h + 14};
        DrawTextW(dc, label.c_str(), -1, &text, DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
        if (h > rowHeight) rowHeight = h;
        x += cellWidth;
    }
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_PAINT:
            Paint(window);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
    }
    return DefWindowProcW(window, message, w, l);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc > 1) gScale = _wtoi(argv[1]) > 0 ? _wtoi(argv[1]) : 1;
    std::string prefix;
    if (argc > 2)
        for (const wchar_t* p = argv[2]; *p; ++p) prefix += static_cast<char>(*p);
    for (const std::string& key : selvane::artwork::AllKeys())
        if (key.compare(0, prefix.size(), prefix) == 0) gKeys.push_back(key);

    WNDCLASSW wc{};
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"SelvaneArtSheet";
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    RegisterClassW(&wc);
    // A borderless window covering the whole screen, so the sheet fills one screenshot.
    HWND window = CreateWindowExW(0, wc.lpszClassName, L"artsheet", WS_POPUP | WS_VISIBLE, 0, 0,
                                  GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr,
                                  nullptr, wc.hInstance, nullptr);
    if (!window) return 1;
    MSG msg;
    // The loop ends on WM_QUIT, posted from WM_DESTROY, or on an error return of -1.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}

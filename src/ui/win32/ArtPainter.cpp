#include "ui/win32/ArtPainter.h"

#include <cstdint>
#include <cwchar>
#include <vector>

#include "artwork/Artwork.h"
#include "ui/win32/ArtCanvas.h"
#include "ui/win32/Dib.h"

namespace selvane::ui::win32 {

using artwork::ArtKind;
using artwork::ArtworkDescription;
using artwork::Rgb;
using artwork::TileShape;

namespace {

constexpr Rgb kEdge{0xA0, 0xA8, 0xB0};
constexpr Rgb kPaper{0xFA, 0xFA, 0xFA};
constexpr double kTileRadius = 22;

// The first serif face this system has: Windows has Times New Roman, Wine often only its substitutes.
const wchar_t* SerifFace() {
    static const wchar_t* const face = [] {
        const wchar_t* const candidates[] = {L"Times New Roman", L"Liberation Serif", L"DejaVu Serif"};
        UniqueMemoryDc probe(CreateCompatibleDC(nullptr));
        for (const wchar_t* candidate : candidates) {
            UniqueHfont font(CreateFontW(-12, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                         OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                         DEFAULT_PITCH, candidate));
            SelectedObject select(probe.Get(), font.Get());
            wchar_t chosen[LF_FACESIZE] = {};
            GetTextFaceW(probe.Get(), LF_FACESIZE, chosen);
            if (_wcsicmp(chosen, candidate) == 0) return candidate;
        }
        return L"Arial";
    }();
    return face;
}

bool IsLight(Rgb c) {
    return c.r * 299 + c.g * 587 + c.b * 114 > 230 * 1000;
}

// The tile's outline, filled; light tiles get an edge so that they stand out on the white window.
void TileBackground(const Canvas& c, TileShape shape, Rgb bg) {
    if (shape == TileShape::Disc) {
        if (IsLight(bg)) {
            c.Ellipse(0, 0, 100, 100, kEdge);
            c.Ellipse(5, 5, 95, 95, bg);
        } else {
            c.Ellipse(0, 0, 100, 100, bg);
        }
        return;
    }
    c.RoundBox(0, 0, 100, 100, kTileRadius, IsLight(bg) ? kEdge : bg);
    if (IsLight(bg)) c.RoundBox(5, 5, 95, 95, kTileRadius - 4, bg);
}

void PaintServiceTile(const Canvas& c, const ArtworkDescription& d) {
    const Rgb bg = d.background, fg = d.foreground;
    if (d.brand->shape == TileShape::Play) {
        // A play button: the red rounded box with a white triangle.
        c.RoundBox(0, 14, 100, 86, kTileRadius, bg);
        c.Polygon({{38, 30}, {72, 50}, {38, 70}}, fg);
        return;
    }
    TileBackground(c, d.brand->shape, bg);
    const double inset = d.brand->shape == TileShape::Disc ? 17 : 9;
    const wchar_t* face = d.brand->serif ? SerifFace() : L"Arial";
    if (d.caption.empty()) {
        c.Text(d.shortName, inset, 18, 100 - inset, 82, fg, face);
    } else {
        c.Text(d.shortName, inset, 12, 100 - inset, 60, fg, face);
        c.Fill(inset + 6, 62, 100 - inset - 6, 65, fg);
        c.Text(d.caption, inset + 2, 66, 100 - inset - 2, 90, fg);
    }
}

// A Google country picture: the country's flag with the Google badge in its corner.
void PaintFlagTile(const Canvas& c, const ArtworkDescription& d) {
    {
        ClippedDc clip = c.ClipRoundBox(0, 0, 100, 100, kTileRadius);
        PaintFlag(c, d.flag);
    }
    c.Ellipse(46, 46, 100, 100, kEdge);
    c.Ellipse(50, 50, 96, 96, kPaper);
    c.Text(d.shortName, 56, 56, 90, 90, d.background);
}

// A round 71 by 71 translation tile: the translator's name, the translation symbol with the flag of the
// target language, and the word "Translation".
void PaintTranslationTile(const Canvas& c, const ArtworkDescription& d) {
    const Rgb bg = d.background, fg = d.foreground;
    c.RoundBox(0, 0, 100, 100, 34, bg);
    c.Text(d.shortName, 14, 6, 86, 27, fg);
    // The symbol: a speech bubble with an "A", an arrow, and the target flag.
    c.RoundBox(10, 32, 42, 62, 6, kPaper);
    c.Polygon({{16, 60}, {16, 70}, {26, 60}}, kPaper);
    c.Text("A", 12, 34, 40, 60, bg);
    c.Polygon({{44, 42}, {52, 47}, {44, 52}}, fg);
    c.Fill(53, 33, 91, 61, kPaper);
    PaintFlag(c.Sub(54, 34, 90, 60), d.flag);
    c.Text(d.caption, 8, 72, 92, 90, fg);
}

void PaintGlyphTile(const Canvas& c, const ArtworkDescription& d) {
    c.RoundBox(0, 0, 100, 100, kTileRadius, d.background);
    if (d.hover) c.OutlineRoundBox(0, 0, 100, 100, kTileRadius, 5, Rgb{0xFF, 0xE0, 0x8A});
    PaintGlyph(c.Sub(8, 8, 92, 92), d.glyph, d.foreground, d.background);
}

void PaintDragPicture(const Canvas& c, const ArtworkDescription& d) {
    c.Ellipse(2, 2, 98, 98, d.background);
    c.Ring(2, 2, 98, 98, 4, Rgb{0x1F, 0x6E, 0x3F});
    PaintGlyph(c.Sub(16, 16, 84, 84), d.glyph, d.foreground, d.background);
}

// The program's emblem: a round badge with an "S" and a magnifier, on white (transparent in the icon
// window), so white appears nowhere else.
void PaintProgramIcon(const Canvas& c, const ArtworkDescription& d) {
    constexpr Rgb kRing{0x12, 0x4A, 0x8C};
    c.Fill(0, 0, 100, 100, Rgb{0xFF, 0xFF, 0xFF});
    c.Ellipse(4, 4, 96, 96, kRing);
    c.Ellipse(9, 9, 91, 91, d.background);
    c.Text(d.shortName, 14, 12, 70, 78, d.foreground);
    c.Bar({70, 70}, {88, 88}, 11, kRing);
    c.Ellipse(46, 46, 80, 80, kRing);
    c.Ellipse(52, 52, 74, 74, Rgb{0xCF, 0xE8, 0xFF});
}

// The lower area's picture: a browser window with a search bar and a few service tiles.
void PaintDecoration(const Canvas& c, const ArtworkDescription& d) {
    constexpr Rgb kFrame{0x44, 0x4C, 0x56}, kPage{0xEE, 0xF3, 0xF9};
    c.RoundBox(2, 4, 98, 96, 6, kFrame);
    c.Fill(4, 18, 96, 93, kPage);
    for (int i = 0; i < 3; ++i)
        c.Ellipse(6 + i * 5, 8, 10 + i * 5, 14, Rgb{0xE0, static_cast<std::uint8_t>(0x60 + i * 0x40), 0x50});
    c.RoundBox(14, 26, 86, 40, 4, kPaper);
    c.Text("Selvane", 18, 27, 60, 39, d.background);
    c.Ring(74, 27, 80, 36, 3, d.background);
    c.Bar({79, 35}, {83, 39}, 3, d.background);
    const char* const brands[] = {"tile/bing",    "tile/duckduckgo",    "tile/wikipedia",
                                  "tile/youtube", "translate/deepl/de", "tile/yandex",
                                  "tile/reddit",  "tile/sourceforge"};
    // Cells of 15 by 22 units are about square on the picture's 202 by 139 pixels.
    for (int i = 0; i < 8; ++i) {
        const double left = 12 + (i % 4) * 20, top = 46 + (i / 4) * 24;
        PaintArtwork(c.Dc(), c.Box(left, top, left + 15, top + 22), brands[i]);
    }
}

}  // namespace

void PaintArtwork(HDC dc, const RECT& rect, const std::string& key) {
    const ArtworkDescription* d = artwork::Describe(key);
    if (!d || rect.right <= rect.left || rect.bottom <= rect.top) return;
    SavedDcState saved(dc);
    const Canvas c(dc, rect);
    switch (d->kind) {
        case ArtKind::ServiceTile:
            return PaintServiceTile(c, *d);
        case ArtKind::FlagTile:
            return PaintFlagTile(c, *d);
        case ArtKind::TranslationTile:
            return PaintTranslationTile(c, *d);
        case ArtKind::ToolbarGlyph:
            return PaintGlyphTile(c, *d);
        case ArtKind::DragPicture:
            return PaintDragPicture(c, *d);
        case ArtKind::ProgramIcon:
            return PaintProgramIcon(c, *d);
        case ArtKind::Decoration:
            return PaintDecoration(c, *d);
    }
}

HICON CreateProgramIcon(int size) {
    if (size <= 0) return nullptr;
    void* bits = nullptr;
    UniqueHbitmap colour = CreateDib32(size, size, &bits);
    if (!colour.Get() || !bits) return nullptr;
    {
        UniqueMemoryDc memory(CreateCompatibleDC(nullptr));
        if (!memory.Get()) return nullptr;
        SelectedObject select(memory.Get(), colour.Get());
        PaintArtwork(memory.Get(), RECT{0, 0, size, size}, artwork::kProgramIcon);
        GdiFlush();
    }
    // White is the transparent part: mask bit set, colour black with no alpha; the rest opaque.
    const int maskStride = ((size + 15) / 16) * 2;
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(maskStride) * size, 0);
    auto* pixels = static_cast<std::uint32_t*>(bits);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            std::uint32_t& p = pixels[y * size + x];
            if ((p & 0xFFFFFF) == 0xFFFFFF) {
                p = 0;
                mask[y * maskStride + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
            } else {
                p |= 0xFF000000u;
            }
        }
    UniqueHbitmap maskBitmap(CreateBitmap(size, size, 1, 1, mask.data()));
    ICONINFO icon{};
    icon.fIcon = TRUE;
    icon.hbmMask = maskBitmap.Get();
    icon.hbmColor = colour.Get();
    return CreateIconIndirect(&icon);  // copies both bitmaps
}

}  // namespace selvane::ui::win32

// Paints every artwork key into a real GDI bitmap and looks at the pixels.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "artwork/Artwork.h"
#include "ui/win32/ArtCanvas.h"
#include "ui/win32/ArtPainter.h"

namespace selvane::ui::win32 {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

// A top-down 32-bit bitmap selected into a memory DC, filled white.
class Surface {
  public:
    Surface(int width, int height) : width_(width), height_(height) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width;
        // A negative height makes the bitmap top-down, so row y starts y * width_ pixels into
        // bits_, which Pixel relies on.
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        bitmap_.Reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits_, nullptr, 0));
        // Declared after dc_ and bitmap_, the selection is destroyed first, so the bitmap is
        // deselected before it and the DC are freed; optional lets it be made only once the bitmap
        // exists.
        select_.emplace(dc_.Get(), bitmap_.Get());
        RECT all{0, 0, width, height};
        FillRect(dc_.Get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    HDC Dc() const { return dc_.Get(); }
    std::uint32_t Pixel(int x, int y) const {
        // Queued GDI drawing may not have reached the bits yet; the flush makes the read see it.
        GdiFlush();
        // The mask drops the fourth byte, so comparisons look at the colour bytes only.
        return static_cast<const std::uint32_t*>(bits_)[y * width_ + x] & 0xFFFFFF;
    }
    std::set<std::uint32_t> Colours() const {
        std::set<std::uint32_t> colours;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) colours.insert(Pixel(x, y));
        return colours;
    }

  private:
    int width_, height_;
    void* bits_ = nullptr;
    UniqueMemoryDc dc_{CreateCompatibleDC(nullptr)};
    UniqueHbitmap bitmap_;
    std::optional<SelectedObject> select_;
};

TEST(ArtworkPainting, EveryKeyPaintsAPictureInto71By71) {
    ASSERT_FALSE(artwork::AllKeys().empty());
    for (const std::string& key : artwork::AllKeys()) {
        Surface surface(71, 71);
        PaintArtwork(surface.Dc(), RECT{0, 0, 71, 71}, key);
        const auto colours = surface.Colours();
        // A picture has its own colours and is more than one flat fill.
        EXPECT_GE(colours.size(), 3u) << key;
        // White counts as background: {white, a} fails, {white, a, b} passes, and any two colours
        // without white pass.
        EXPECT_TRUE(colours.size() > 1 && (colours.count(kWhite) == 0 || colours.size() > 2)) << key;
    }
}

TEST(ArtworkPainting, UnknownKeyLeavesTheSurfaceAlone) {
    Surface surface(71, 71);
    PaintArtwork(surface.Dc(), RECT{0, 0, 71, 71}, "no/such/key");
    // Left equals right, so the rectangle has no width and nothing may be painted.
    PaintArtwork(surface.Dc(), RECT{10, 10, 10, 40}, artwork::kProgramIcon);  // empty rectangle
    EXPECT_EQ(surface.Colours(), std::set<std::uint32_t>{kWhite});
}

TEST(ArtworkPainting, ProgramIconHasTransparentWhiteAroundItsEmblem) {
    Surface surface(71, 71);
    PaintArtwork(surface.Dc(), RECT{0, 0, 71, 71}, artwork::kProgramIcon);
    // Both corners lie outside the emblem and the centre inside it.
    EXPECT_EQ(surface.Pixel(0, 0), kWhite);
    EXPECT_EQ(surface.Pixel(70, 70), kWhite);
    EXPECT_NE(surface.Pixel(35, 35), kWhite);
    EXPECT_GT(surface.Colours().size(), 2u);
}

TEST(ArtworkPainting, OnlyTheProgramIconUsesPureWhiteInsideItsEmblem) {
    // White is the icon window's colour key: inside the emblem it would be a hole.
    Surface surface(64, 64);
    PaintArtwork(surface.Dc(), RECT{0, 0, 64, 64}, artwork::kProgramIcon);
    // The central 32 by 32 square, the middle half of the 64-pixel surface.
    for (int y = 16; y < 48; ++y)
        for (int x = 16; x < 48; ++x) ASSERT_NE(surface.Pixel(x, y), kWhite) << x << "," << y;
}

TEST(ArtworkPainting, TilesStayInsideTheirRectangleAndRoundTheirCorners) {
    // Painted in the middle of a larger surface, with the DC's origin moved as a parent window does.
    for (const char* key : {"google/uk", "google/us", "tile/bing", "translate/deepl/de", "glyph/settings"}) {
        Surface surface(120, 120);
        // With the origin at (10, 10) the logical rectangle 20..90 lands on pixels 30 to 99, so
        // rows and columns 29 and 100 are the first pixels outside it.
        SetViewportOrgEx(surface.Dc(), 10, 10, nullptr);
        PaintArtwork(surface.Dc(), RECT{20, 20, 90, 90}, key);
        SetViewportOrgEx(surface.Dc(), 0, 0, nullptr);
        for (int i = 0; i < 120; ++i) {
            EXPECT_EQ(surface.Pixel(i, 29), kWhite) << key << " above, x " << i;
            EXPECT_EQ(surface.Pixel(i, 100), kWhite) << key << " below, x " << i;
            EXPECT_EQ(surface.Pixel(29, i), kWhite) << key << " left, y " << i;
            EXPECT_EQ(surface.Pixel(100, i), kWhite) << key << " right, y " << i;
        }
        // These pixels lie inside the rectangle, so white there comes from the rounded corners.
        EXPECT_EQ(surface.Pixel(30, 30), kWhite) << key << " top left corner";
        EXPECT_EQ(surface.Pixel(99, 30), kWhite) << key << " top right corner";
        EXPECT_EQ(surface.Pixel(30, 99), kWhite) << key << " bottom left corner";
        EXPECT_NE(surface.Pixel(65, 65), kWhite) << key << " centre";
    }
}

TEST(ArtworkPainting, CreateProgramIconMasksTheWhite) {
    HICON icon = CreateProgramIcon(32);
    ASSERT_NE(icon, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    // GetIconInfo hands back copies of both bitmaps that the caller must delete; the wrappers free
    // them.
    UniqueHbitmap mask(info.hbmMask), colour(info.hbmColor);
    BITMAP bm{};
    ASSERT_TRUE(GetObject(mask.Get(), sizeof(bm), &bm));
    EXPECT_EQ(bm.bmWidth, 32);
    // Read the mask back as 32-bit pixels: set (white) where transparent, clear where the emblem is.
    Surface surface(32, 32);
    UniqueMemoryDc source(CreateCompatibleDC(nullptr));
    {
        SelectedObject select(source.Get(), mask.Get());
        // A monochrome source copied into a colour DC takes the DC's default colours, black for
        // clear bits and white for set ones, so the mask reads as 0 or kWhite.
        BitBlt(surface.Dc(), 0, 0, 32, 32, source.Get(), 0, 0, SRCCOPY);
    }
    EXPECT_EQ(surface.Pixel(0, 0), kWhite);
    EXPECT_EQ(surface.Pixel(16, 16), 0u);
    // Destroying the icon does not free the bitmaps GetIconInfo returned; their wrappers do that.
    DestroyIcon(icon);
}

}  // namespace
}  // namespace selvane::ui::win32

#pragma once
// The pictures of the program, described as data and drawn by code (ui/win32/ArtPainter.cpp paints
// them): no image files. Every Image control of the design names its artwork by a key, and every key
// has a description that says what to draw.
#include <cstdint>
#include <string>
#include <vector>

namespace selvane::artwork {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
};
constexpr bool operator==(Rgb a, Rgb b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}
constexpr bool operator!=(Rgb a, Rgb b) {
    return !(a == b);
}

enum class ArtKind {
    ServiceTile,
    TranslationTile,
    ToolbarGlyph,
    FlagTile,
    ProgramIcon,
    DragPicture,
    Decoration
};

enum class Flag { None, US, Netherlands, Germany, France, Italy, Spain, Russia, China, UK };

enum class Glyph {
    None,
    Move,      // four-way arrows: the window's drag handle
    Settings,  // cog
    Close,     // X
    End,
    PageUp,
    HomePage,  // house
    Copy,
    Cut,
    Paste,
    Home,
    PageDown,
    Tab,  // a browser tab: close tab / new tab
};

// The outline of a service tile.
enum class TileShape { RoundedSquare, Disc, Play };

// One service's look, shared by every picture of that service (Bing web, video, GIFs and translator).
struct Brand {
    const char* id;
    const char* name;       // the service's name, at the top of its translation tiles
    const char* shortName;  // drawn on the tile, e.g. "G", "Bing", "DDG"
    Rgb background;
    Rgb foreground;
    TileShape shape;
    bool serif = false;  // the short name in a serif face (the wikis)
};

struct ArtworkDescription {
    ArtKind kind = ArtKind::Decoration;
    const Brand* brand = nullptr;  // service and translation tiles
    Rgb background;                // the brand's colours on tiles, the toolbar's on glyphs
    Rgb foreground;
    std::string shortName;      // on service tiles; the translator's name on translation tiles
    std::string caption;        // a second, smaller line under the short name ("Video", "GIF")
    Flag flag = Flag::None;     // flag tiles, and the target language of translation tiles
    Glyph glyph = Glyph::None;  // toolbar glyphs
    bool hover = false;         // the larger hover version of a toolbar glyph
};

// The artwork key of a picture of the main window's design ("Image100" -> the key of its tile); empty
// for a name the design has no picture for.
std::string KeyForPicture(const std::string& pictureName);

// The description of a key; nullptr for an unknown key.
const ArtworkDescription* Describe(const std::string& key);

// Every key that has a description, in a stable order (the contact sheet and the tests walk it).
const std::vector<std::string>& AllKeys();

// Key of the program icon (tray and icon window).
extern const char* const kProgramIcon;

}  // namespace selvane::artwork

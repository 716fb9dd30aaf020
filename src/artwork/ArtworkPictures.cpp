// Which artwork each picture of the main window's design shows: the service pictures' tiles are listed
// with their brands (kServiceTiles, ArtworkTables.h), every other picture here.
#include <stdexcept>

#include "artwork/Artwork.h"
#include "artwork/ArtworkTables.h"

namespace selvane::artwork {

namespace {

struct PictureKey {
    const char* picture;
    const char* key;
};

constexpr PictureKey kPictures[] = {
    // toolbar
    {"Image1", "glyph/move"},
    {"Image12", "glyph/settings"},
    {"Image22", "glyph/close"},
    {"Image23", "glyph/end"},
    {"Image26", "glyph/pageup"},
    {"Image31", "glyph/homepage"},
    {"Image11", "drag"},
    {"Image28", "glyph/copy"},
    {"Image29", "glyph/cut"},
    {"Image30", "glyph/paste"},
    {"Image24", "glyph/home"},
    {"Image25", "glyph/pagedown"},
    {"Image27", "glyph/tab"},
    // Google search row, and the hidden British picture
    {"Image2", "google/us"},
    {"Image3", "google/nl"},
    {"Image4", "google/de"},
    {"Image5", "google/fr"},
    {"Image7", "google/it"},
    {"Image8", "google/es"},
    {"Image9", "google/ru"},
    {"Image10", "google/cn"},
    {"Image6", "google/uk"},
    // The Chinese set has no DeepL page: its first slot opens Google Translate, so it shows that tile.
    {"Image140", "translate/google/cn"},
    // drag pictures and the lower area's decoration
    {"Image167", "drag"},
    {"Image168", "drag"},
    {"Image199", "decoration"},
};

// First picture of each translation set; the slots follow in translator order.
struct SetPictures {
    const char* first;
    const char* code;
};

constexpr SetPictures kSets[] = {{"Image84", "us"},  {"Image92", "de"},  {"Image100", "nl"},
                                 {"Image108", "fr"}, {"Image116", "es"}, {"Image124", "it"},
                                 {"Image132", "ru"}, {"Image140", "cn"}};

// The picture store: 26 pairs of a hover picture and its normal picture, from Image32 on. The pairs of
// Image1, Image12 and Image22 (the 1st, 11th and 21st) must show those pictures' glyphs.
constexpr int kStoreFirst = 32;
constexpr Glyph kStoreGlyphs[] = {
    Glyph::Move,     Glyph::End,      Glyph::PageUp,   Glyph::HomePage, Glyph::Copy,     Glyph::Cut,
    Glyph::Paste,    Glyph::Home,     Glyph::PageDown, Glyph::Tab,      Glyph::Settings, Glyph::End,
    Glyph::PageUp,   Glyph::HomePage, Glyph::Copy,     Glyph::Cut,      Glyph::Paste,    Glyph::Home,
    Glyph::PageDown, Glyph::Tab,      Glyph::Close,    Glyph::End,      Glyph::PageUp,   Glyph::HomePage,
    Glyph::Copy,     Glyph::Cut,
};
constexpr int kStorePictures = 2 * static_cast<int>(sizeof(kStoreGlyphs) / sizeof(kStoreGlyphs[0]));

// "Image100" -> 100; 0 for anything else.
int PictureNumber(const std::string& name) {
    const std::string prefix = "Image";
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
    int number = 0;
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        char c = name[i];
        if (c < '0' || c > '9' || number > 10000 || (i == prefix.size() && c == '0')) return 0;
        number = number * 10 + (c - '0');
    }
    return number;
}

}  // namespace

const Brand& FindBrand(const std::string& id, const std::string& user) {
    for (const Brand& brand : kBrands)
        if (id == brand.id) return brand;
    throw std::logic_error(user + " names the brand " + id + ", which kBrands lacks");
}

std::string GoogleCountryKey(const std::string& code) {
    return "google/" + code;
}

std::string TranslationKey(const std::string& translator, const std::string& code) {
    return "translate/" + translator + "/" + code;
}

std::string GlyphKey(Glyph glyph, bool hover) {
    for (const GlyphName& g : kGlyphNames)
        if (g.glyph == glyph) return std::string("glyph/") + g.name + (hover ? "/hover" : "");
    return {};
}

std::string KeyForPicture(const std::string& pictureName) {
    for (const PictureKey& p : kPictures)
        if (pictureName == p.picture) return p.key;
    for (const ServiceTile& tile : kServiceTiles)
        if (pictureName == tile.picture) return tile.key;
    const int number = PictureNumber(pictureName);
    if (number == 0) return {};
    for (const SetPictures& set : kSets) {
        const int slot = number - PictureNumber(set.first);
        if (slot < 0 || slot >= 8) continue;
        return TranslationKey(kTranslators[slot], set.code);
    }
    const int store = number - kStoreFirst;
    if (store >= 0 && store < kStorePictures) return GlyphKey(kStoreGlyphs[store / 2], store % 2 == 0);
    return {};
}

}  // namespace selvane::artwork

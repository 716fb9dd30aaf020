// The artwork table: every picture of the main window's design has a key, every key a description, and
// pictures of one service look alike.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "artwork/Artwork.h"
#include "artwork/ArtworkTables.h"
#include "services/TranslationSets.h"
#include "shell/MainWindowDesign.h"

namespace selvane::artwork {
namespace {

std::string Picture(int number) {
    return "Image" + std::to_string(number);
}

const ArtworkDescription& DescriptionOf(int number) {
    static const ArtworkDescription kNone;
    const ArtworkDescription* d = Describe(KeyForPicture(Picture(number)));
    return d ? *d : kNone;
}

// What a picture of the design draws follows from where it lies: a service row of Panel1 draws service
// tiles, the Google row flags, a translation set translation tiles, the toolbar and the store glyphs.
// Named: the pictures that draw other than their place.
struct PlaceKind {
    const char* place;
    ArtKind kind;
};
const PlaceKind kKindByName[] = {
    {"Image11", ArtKind::DragPicture}, {"Image167", ArtKind::DragPicture}, {"Image168", ArtKind::DragPicture},
    {"Image6", ArtKind::FlagTile},  // the hidden British flag lies on the window itself
    {"Image199", ArtKind::Decoration},
};
const PlaceKind kKindByParent[] = {
    {"Panel1", ArtKind::ToolbarGlyph},
    {"Panel4", ArtKind::ToolbarGlyph},
    {"GroupBox20", ArtKind::FlagTile},
};

std::optional<ArtKind> KindByPlace(const design::DesignRow& picture) {
    for (const PlaceKind& p : kKindByName)
        if (std::string(picture.name) == p.place) return p.kind;
    for (const PlaceKind& p : kKindByParent)
        if (std::string(picture.parent) == p.place) return p.kind;
    for (const services::TranslationSet& set : services::kTranslationSets)
        if (std::string(picture.parent) == set.group) return ArtKind::TranslationTile;
    const design::DesignRow* box = design::FindDesignRow(picture.parent);
    if (box && box->kind == design::Kind::GroupBox && std::string(box->parent) == "Panel1")
        return ArtKind::ServiceTile;
    return std::nullopt;
}

TEST(Artwork, EveryPictureOfTheDesignHasADescribedKeyOfItsPlacesKind) {
    int pictures = 0;
    for (const design::DesignRow& row : design::MainWindowDesign()) {
        if (row.kind != design::Kind::Image) continue;
        ++pictures;
        const std::optional<ArtKind> kind = KindByPlace(row);
        ASSERT_TRUE(kind) << row.name << " lies where no kind of art is expected: " << row.parent;
        const std::string key = KeyForPicture(row.name);
        ASSERT_FALSE(key.empty()) << row.name;
        const ArtworkDescription* d = Describe(key);
        ASSERT_NE(d, nullptr) << row.name << " " << key;
        EXPECT_EQ(d->kind, *kind) << row.name << " " << key;
        if (d->kind == ArtKind::ServiceTile || d->kind == ArtKind::TranslationTile) {
            ASSERT_NE(d->brand, nullptr) << key;
            EXPECT_FALSE(d->shortName.empty()) << key;
            EXPECT_NE(d->background, d->foreground) << key;
        }
    }
    EXPECT_EQ(pictures, 197);  // the window's 195 pictures and 2 bitmaps
}

// Two tiles under one key would look alike: the second's description is never made.
TEST(Artwork, EveryServiceTileHasAKeyOfItsOwn) {
    std::set<std::string> keys;
    for (const ServiceTile& tile : kServiceTiles)
        EXPECT_TRUE(keys.insert(tile.key).second) << tile.picture << " shares the key " << tile.key;
}

// A tile whose brand the table lacks stops with the names of both, as a control missing from the design
// does, instead of ending the program without a word.
TEST(Artwork, ABrandMissingFromTheTableIsAnErrorThatNamesItAndItsTile) {
    EXPECT_EQ(FindBrand("deepl", "Image84").name, std::string("DeepL"));
    try {
        FindBrand("nosuchbrand", "the tile of Image999");
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "the tile of Image999 names the brand nosuchbrand, which kBrands lacks");
    }
}

TEST(Artwork, NamesWithoutAPictureHaveNoKey) {
    for (const char* name : {"Image181", "Image198", "Image0", "Image200", "Image", "Image01", "image1",
                             "Label5", "Image1x", "Image99999999999", ""})
        EXPECT_EQ(KeyForPicture(name), "") << name;
    EXPECT_EQ(Describe(""), nullptr);
    EXPECT_EQ(Describe("tile/nosuchservice"), nullptr);
}

TEST(Artwork, PicturesOfOneServiceShareItsColours) {
    const std::vector<std::vector<int>> services = {
        {14, 156, 196, 86, 94, 102, 110, 118, 126, 134, 142},  // Bing: web, video, GIFs, translator
        {18, 157, 87, 95, 103, 111, 119, 127, 135, 143},       // Yandex: web, video, translator
        {170, 193},                                            // Twitter and its GIF search
        {163, 85, 93, 101, 109, 117, 125, 133, 140, 141},      // Google: books, translator
        {84, 92, 100, 108, 116, 124, 132},                     // DeepL
        {88, 96, 104, 112, 120, 128, 136, 144},                // PONS
        {89, 97, 105, 113, 121, 129, 137, 145},                // Linguee
        {90, 98, 106, 114, 122, 130, 138, 146},                // the online translator
        {91, 99, 107, 115, 123, 131, 139, 147},                // the bilingual dictionary
    };
    for (const auto& pictures : services) {
        const ArtworkDescription& first = DescriptionOf(pictures.front());
        for (int number : pictures) {
            const ArtworkDescription& d = DescriptionOf(number);
            EXPECT_EQ(d.brand, first.brand) << Picture(number);
            EXPECT_EQ(d.background, first.background) << Picture(number);
            EXPECT_EQ(d.foreground, first.foreground) << Picture(number);
        }
    }
    // Different services look different, even where their short names agree.
    EXPECT_NE(DescriptionOf(170).background, DescriptionOf(194).background);  // Twitter, Tumblr
    EXPECT_NE(DescriptionOf(14).background, DescriptionOf(18).background);    // Bing, Yandex
}

TEST(Artwork, CountryPicturesShowTheirFlags) {
    const std::vector<std::pair<int, Flag>> row = {
        {2, Flag::US},    {3, Flag::Netherlands}, {4, Flag::Germany}, {5, Flag::France}, {7, Flag::Italy},
        {8, Flag::Spain}, {9, Flag::Russia},      {10, Flag::China},  {6, Flag::UK}};
    for (auto [number, flag] : row) EXPECT_EQ(DescriptionOf(number).flag, flag) << Picture(number);
}

TEST(Artwork, TranslationTilesShowTheSetsFlagAndTheSlotsTranslator) {
    const std::vector<std::pair<int, Flag>> sets = {
        {84, Flag::US},     {92, Flag::Germany}, {100, Flag::Netherlands}, {108, Flag::France},
        {116, Flag::Spain}, {124, Flag::Italy},  {132, Flag::Russia},      {140, Flag::China}};
    const char* const slots[] = {"DeepL", "Google",  "Bing",   "Yandex",
                                 "PONS",  "Linguee", "Online", "Dictionary"};
    for (auto [first, flag] : sets) {
        for (int slot = 0; slot < 8; ++slot) {
            const ArtworkDescription& d = DescriptionOf(first + slot);
            EXPECT_EQ(d.flag, flag) << Picture(first + slot);
            EXPECT_EQ(d.caption, "Translation") << Picture(first + slot);
            // The Chinese set's DeepL slot opens Google Translate, and says so.
            const std::string expected = first + slot == 140 ? "Google" : slots[slot];
            EXPECT_EQ(d.shortName, expected) << Picture(first + slot);
        }
    }
}

TEST(Artwork, ToolbarPicturesShowTheirKeys) {
    const std::vector<std::pair<int, Glyph>> toolbar = {
        {1, Glyph::Move},    {12, Glyph::Settings}, {22, Glyph::Close},    {23, Glyph::End},
        {26, Glyph::PageUp}, {31, Glyph::HomePage}, {28, Glyph::Copy},     {29, Glyph::Cut},
        {30, Glyph::Paste},  {24, Glyph::Home},     {25, Glyph::PageDown}, {27, Glyph::Tab}};
    for (auto [number, glyph] : toolbar) {
        EXPECT_EQ(DescriptionOf(number).glyph, glyph) << Picture(number);
        EXPECT_FALSE(DescriptionOf(number).hover) << Picture(number);
    }
    EXPECT_EQ(KeyForPicture("Image167"), KeyForPicture("Image11"));
    EXPECT_EQ(KeyForPicture("Image168"), KeyForPicture("Image11"));
}

TEST(Artwork, StorePairsAreAHoverAndANormalVersionOfOneGlyph) {
    for (int hover = 32; hover <= 82; hover += 2) {
        const ArtworkDescription& big = DescriptionOf(hover);
        const ArtworkDescription& normal = DescriptionOf(hover + 1);
        EXPECT_TRUE(big.hover) << Picture(hover);
        EXPECT_FALSE(normal.hover) << Picture(hover + 1);
        EXPECT_EQ(big.glyph, normal.glyph) << Picture(hover);
    }
    // The swapped pictures get back exactly their design image.
    for (auto [normal, control] : {std::pair{33, 1}, std::pair{53, 12}, std::pair{73, 22}}) {
        EXPECT_EQ(KeyForPicture(Picture(normal)), KeyForPicture(Picture(control)));
        EXPECT_EQ(DescriptionOf(normal - 1).glyph, DescriptionOf(control).glyph);
    }
}

TEST(Artwork, EveryListedKeyIsDescribedAndTheProgramIconIsAmongThem) {
    for (const std::string& key : AllKeys()) EXPECT_NE(Describe(key), nullptr) << key;
    const ArtworkDescription* icon = Describe(kProgramIcon);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->kind, ArtKind::ProgramIcon);
    // White is the icon window's colour key: the emblem's own colours must not be white.
    const Rgb white{0xFF, 0xFF, 0xFF};
    EXPECT_NE(icon->background, white);
    EXPECT_NE(icon->foreground, white);
}

}  // namespace
}  // namespace selvane::artwork

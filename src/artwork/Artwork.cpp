/*
 * Builds, once and on first use, the table that maps every artwork key to a description of what to
 * draw, and answers lookups from it. Build walks the data tables in a fixed order: service tiles,
 * Google flag tiles, translation tiles, toolbar glyphs with their hover versions, then the icon,
 * the drag picture and the decoration. It resolves brand ids through FindBrand and names keys with
 * the shared key builders, so they match the keys KeyForPicture returns. Describe and AllKeys both
 * read the one static Catalogue.
 */
#include "artwork/Artwork.h"

#include <map>

#include "artwork/ArtworkTables.h"

namespace selvane::artwork {

const char* const kProgramIcon = "icon";

namespace {

constexpr Rgb kToolbarBackground{0x3C, 0x5A, 0x80};
constexpr Rgb kToolbarHoverBackground{0xF0, 0x8A, 0x24};
constexpr Rgb kGlyphForeground{0xFA, 0xFA, 0xFA};
constexpr Rgb kCloseBackground{0xC6, 0x28, 0x28};
constexpr Rgb kIconBackground{0x1E, 0x6F, 0xC8};
constexpr Rgb kIconForeground{0xFC, 0xC4, 0x2C};
constexpr Rgb kDragBackground{0x2E, 0x9E, 0x5B};

// Keeps each description under its key, and the keys in the order Build added them; Add keeps the
// first description of a key and drops later duplicates without appending the key again, so keys
// never repeats.
struct Catalogue {
    std::map<std::string, ArtworkDescription> byKey;
    std::vector<std::string> keys;

    void Add(const std::string& key, ArtworkDescription d) {
        if (byKey.emplace(key, std::move(d)).second) keys.push_back(key);
    }
};

ArtworkDescription BrandTile(ArtKind kind, const Brand& brand) {
    ArtworkDescription d;
    d.kind = kind;
    d.brand = &brand;
    d.background = brand.background;
    d.foreground = brand.foreground;
    // Translation tiles show the brand's full name and other tiles its short name: the
    // "dictionary" translator draws "Dictionary" where its short name would be "Dict".
    d.shortName = kind == ArtKind::TranslationTile ? brand.name : brand.shortName;
    return d;
}

Catalogue Build() {
    Catalogue c;
    for (const ServiceTile& tile : kServiceTiles) {
        ArtworkDescription d = BrandTile(ArtKind::ServiceTile,
                                         FindBrand(tile.brand, std::string("the tile of ") + tile.picture));
        d.caption = tile.caption;
        c.Add(tile.key, d);
    }
    const Brand& google = FindBrand("google", "the Google flags");
    for (const Language& language : kLanguages) {
        ArtworkDescription d;
        d.kind = ArtKind::FlagTile;
        d.brand = &google;
        d.background = google.background;
        d.foreground = google.foreground;
        d.shortName = google.shortName;
        d.flag = language.flag;
        c.Add(GoogleCountryKey(language.code), d);
    }
    for (const Language& language : kLanguages) {
        // Every language got a flag tile above, but only the translation sets get translation
        // tiles, one per translator in slot order.
        if (!language.translationSet) continue;
        for (const char* translator : kTranslators) {
            ArtworkDescription d =
                BrandTile(ArtKind::TranslationTile, FindBrand(translator, "the translation tiles"));
            d.flag = language.flag;
            d.caption = "Translation";
            c.Add(TranslationKey(translator, language.code), d);
        }
    }
    for (const GlyphName& glyph : kGlyphNames) {
        for (bool hover : {false, true}) {
            ArtworkDescription d;
            d.kind = ArtKind::ToolbarGlyph;
            d.glyph = glyph.glyph;
            d.hover = hover;
            // The hover colour takes precedence over the close button's red, so only the normal
            // Close glyph is red.
            d.background = hover ? kToolbarHoverBackground
                                 : (glyph.glyph == Glyph::Close ? kCloseBackground : kToolbarBackground);
            d.foreground = kGlyphForeground;
            c.Add(GlyphKey(glyph.glyph, hover), d);
        }
    }
    ArtworkDescription icon;
    icon.kind = ArtKind::ProgramIcon;
    icon.background = kIconBackground;
    icon.foreground = kIconForeground;
    icon.shortName = "S";
    c.Add(kProgramIcon, icon);

    ArtworkDescription drag;
    drag.kind = ArtKind::DragPicture;
    drag.background = kDragBackground;
    drag.foreground = kGlyphForeground;
    drag.glyph = Glyph::Move;
    c.Add(kDragKey, drag);

    ArtworkDescription decoration;
    decoration.kind = ArtKind::Decoration;
    decoration.background = kIconBackground;
    decoration.foreground = kIconForeground;
    c.Add(kDecorationKey, decoration);
    return c;
}

const Catalogue& TheCatalogue() {
    // Built on the first Describe or AllKeys call; a brand id missing from kBrands throws from
    // FindBrand here, and the language then retries the initialisation on the next call.
    static const Catalogue catalogue = Build();
    return catalogue;
}

}  // namespace

const ArtworkDescription* Describe(const std::string& key) {
    const auto& byKey = TheCatalogue().byKey;
    auto it = byKey.find(key);
    // The pointer refers into the static catalogue, which is never changed afterwards, so it stays
    // valid for the rest of the program.
    return it == byKey.end() ? nullptr : &it->second;
}

const std::vector<std::string>& AllKeys() {
    return TheCatalogue().keys;
}

}  // namespace selvane::artwork

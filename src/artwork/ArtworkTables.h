/*
 * Holds the constant tables that the catalogue is built from and that pictures are matched
 * against. These are the brands with their colours, names and tile shapes, the service tiles that
 * name a brand by id, the flag languages, the translator slot order and the glyph names. Brand ids
 * link the other tables to kBrands through FindBrand. The key builders declared at the end turn
 * language codes, translator ids and glyphs into keys, and both the catalogue and the picture
 * lookup use them, so both sides spell every key the same way.
 */
#pragma once
// The data behind the artwork descriptions: every service's colours and short name, the tiles, the
// flags and the toolbar glyphs. Colours are brand-like, the drawing is our own.
#include <string>

#include "artwork/Artwork.h"

namespace selvane::artwork {

// Colours shared by several brands: kWhiteish is the tile of both wiki brands, and kInk is their
// ink and the dictionary translator's.
inline constexpr Rgb kWhiteish{0xF8, 0xF8, 0xF8};
inline constexpr Rgb kInk{0x20, 0x20, 0x20};
inline constexpr Rgb kWhiteInk{0xFA, 0xFA, 0xFA};  // pure white is the icon window's colour key

// FindBrand searches these linearly and returns the first match, so an id must be unique for a
// later entry with it to be reachable. The name goes on translation tiles; the shortName goes on
// service tiles and, from the google entry, on every flag tile. Short names may repeat ("MG",
// "t"), since colours and shapes tell the tiles apart. Only the two wiki entries set serif. Every
// id that kServiceTiles or kTranslators names must be here, or building the catalogue throws.
inline constexpr Brand kBrands[] = {
    // search engines and video
    {"google", "Google", "G", {0x42, 0x85, 0xF4}, kWhiteInk, TileShape::RoundedSquare},
    {"bing", "Bing", "Bing", {0x00, 0x80, 0x73}, kWhiteInk, TileShape::RoundedSquare},
    {"yahoo", "Yahoo", "Y!", {0x60, 0x01, 0xD2}, kWhiteInk, TileShape::RoundedSquare},
    {"dogpile", "Dogpile", "Dog", {0x1E, 0x5A, 0xA8}, {0xFF, 0xD4, 0x00}, TileShape::RoundedSquare},
    {"swisscows", "Swisscows", "Swiss", {0xE3, 0x00, 0x0F}, kWhiteInk, TileShape::RoundedSquare},
    {"yandex", "Yandex", "Ya", {0xFC, 0x3F, 0x1D}, kWhiteInk, TileShape::Disc},
    {"startpage", "Startpage", "SP", {0x65, 0x73, 0xFF}, kWhiteInk, TileShape::RoundedSquare},
    {"baidu", "Baidu", "du", {0x29, 0x32, 0xE1}, kWhiteInk, TileShape::RoundedSquare},
    {"duckduckgo", "DuckDuckGo", "DDG", {0xDE, 0x58, 0x33}, kWhiteInk, TileShape::Disc},
    {"youtube", "YouTube", "YouTube", {0xFF, 0x00, 0x00}, kWhiteInk, TileShape::Play},
    {"vimeo", "Vimeo", "v", {0x1A, 0xB7, 0xEA}, kWhiteInk, TileShape::RoundedSquare},
    // meta-search engines
    {"metacrawler", "MetaCrawler", "MC", {0x1C, 0x8A, 0xDB}, kWhiteInk, TileShape::RoundedSquare},
    {"entireweb", "Entireweb", "EW", {0x2E, 0xA4, 0x4F}, kWhiteInk, TileShape::RoundedSquare},
    {"yippy", "Yippy", "Yip", {0xD6, 0x24, 0x6E}, kWhiteInk, TileShape::Disc},
    {"searchencrypt",
     "Search Encrypt",
     "SE",
     {0x22, 0x3A, 0x5E},
     {0x7F, 0xD1, 0xFF},
     TileShape::RoundedSquare},
    {"etools", "eTools", "eT", {0xC6, 0x28, 0x28}, kWhiteInk, TileShape::RoundedSquare},
    {"metager", "MetaGer", "MG", {0xFF, 0x80, 0x00}, kWhiteInk, TileShape::RoundedSquare},
    {"gibiru", "Gibiru", "Gib", {0x26, 0x4D, 0x73}, kWhiteInk, TileShape::Disc},
    {"webcrawler", "WebCrawler", "WC", {0x0B, 0x5E, 0x8E}, {0xFF, 0xC1, 0x07}, TileShape::RoundedSquare},
    // encyclopedias and dictionaries
    {"wikipedia", "Wikipedia", "W", kWhiteish, kInk, TileShape::Disc, true},
    {"merriamwebster", "Merriam-Webster", "MW", {0x2F, 0x5F, 0x98}, kWhiteInk, TileShape::Disc},
    {"reversedictionary",
     "Reverse Dictionary",
     "RD",
     {0x7B, 0x4F, 0x9D},
     kWhiteInk,
     TileShape::RoundedSquare},
    {"quillbot", "Quillbot", "Q", {0x49, 0x95, 0x57}, kWhiteInk, TileShape::RoundedSquare},
    {"relatedwords", "Related Words", "RW", {0x5D, 0x7A, 0x2E}, kWhiteInk, TileShape::RoundedSquare},
    {"encyclopedia", "Encyclopedia", "Enc", {0x8D, 0x6E, 0x63}, kWhiteInk, TileShape::RoundedSquare},
    {"thefreedictionary",
     "TheFreeDictionary",
     "TFD",
     {0x1F, 0x4E, 0x79},
     kWhiteInk,
     TileShape::RoundedSquare},
    // social media
    {"facebook", "Facebook", "f", {0x18, 0x77, 0xF2}, kWhiteInk, TileShape::RoundedSquare},
    {"twitter", "Twitter", "t", {0x1D, 0xA1, 0xF2}, kWhiteInk, TileShape::Disc},
    {"reddit", "Reddit", "r", {0xFF, 0x45, 0x00}, kWhiteInk, TileShape::Disc},
    {"socialsearcher", "Social Searcher", "SoS", {0xE9, 0x1E, 0x63}, kWhiteInk, TileShape::RoundedSquare},
    // software downloads
    {"cnet", "CNET Download", "CNET", {0xD3, 0x2F, 0x2F}, kWhiteInk, TileShape::RoundedSquare},
    {"softpedia", "Softpedia", "Sp", {0x1C, 0x75, 0xBC}, kWhiteInk, TileShape::RoundedSquare},
    {"softonic", "Softonic", "S", {0x00, 0x70, 0xE0}, kWhiteInk, TileShape::Disc},
    {"softwareinformer", "Software Informer", "SI", {0x4C, 0xAF, 0x50}, kWhiteInk, TileShape::RoundedSquare},
    {"sourceforge", "SourceForge", "SF", {0xFF, 0x66, 0x00}, kWhiteInk, TileShape::RoundedSquare},
    {"tucows", "Tucows", "Tu", {0x00, 0x57, 0xA8}, kWhiteInk, TileShape::RoundedSquare},
    {"majorgeeks", "MajorGeeks", "MG", {0x37, 0x47, 0x4F}, {0xFF, 0xC1, 0x07}, TileShape::RoundedSquare},
    {"freewarefiles", "FreewareFiles", "FF", {0x68, 0x9F, 0x38}, kWhiteInk, TileShape::RoundedSquare},
    // mixed tools
    {"wiktionary", "Wiktionary", "Wkt", kWhiteish, kInk, TileShape::RoundedSquare, true},
    {"lexico", "Lexico", "Lex", {0x3F, 0x51, 0xB5}, kWhiteInk, TileShape::RoundedSquare},
    {"lsikeywords", "LSI Keywords", "LSI", {0x00, 0x79, 0x6B}, kWhiteInk, TileShape::RoundedSquare},
    {"wayback", "Wayback Machine", "WB", {0xAB, 0x2E, 0x33}, kWhiteInk, TileShape::RoundedSquare},
    {"whois", "Whois", "who", {0x2E, 0x7D, 0x32}, kWhiteInk, TileShape::RoundedSquare},
    {"instantdomain",
     "Instant Domain Search",
     "IDS",
     {0x7C, 0x4D, 0xFF},
     kWhiteInk,
     TileShape::RoundedSquare},
    {"expireddomains", "Expired Domains", "Exp", {0x5D, 0x40, 0x37}, kWhiteInk, TileShape::RoundedSquare},
    {"elsevier", "Elsevier", "Els", {0xFF, 0x6C, 0x00}, kWhiteInk, TileShape::RoundedSquare},
    // images and GIFs
    {"giphy", "Giphy", "GIF", {0x12, 0x12, 0x12}, {0x00, 0xFF, 0x99}, TileShape::RoundedSquare},
    {"gifer", "Gifer", "gfr", {0x8E, 0x24, 0xAA}, kWhiteInk, TileShape::RoundedSquare},
    {"tenor", "Tenor", "T", {0x00, 0x7D, 0xDB}, kWhiteInk, TileShape::Disc},
    {"tumblr", "Tumblr", "t", {0x35, 0x46, 0x5C}, kWhiteInk, TileShape::RoundedSquare},
    {"deviantart", "DeviantArt", "dA", {0x05, 0xCC, 0x47}, {0x06, 0x07, 0x0D}, TileShape::RoundedSquare},
    {"imgur", "Imgur", "img", {0x1B, 0xB7, 0x6E}, kWhiteInk, TileShape::RoundedSquare},
    // translators
    {"deepl", "DeepL", "DeepL", {0x0F, 0x2B, 0x46}, kWhiteInk, TileShape::RoundedSquare},
    {"pons", "PONS", "PONS", {0x3B, 0xA9, 0x35}, kWhiteInk, TileShape::RoundedSquare},
    {"linguee", "Linguee", "Linguee", {0x1A, 0x7B, 0xC0}, kWhiteInk, TileShape::RoundedSquare},
    {"onlinetranslator", "Online", "Online", {0x6A, 0x4C, 0x93}, kWhiteInk, TileShape::RoundedSquare},
    {"dictionary", "Dictionary", "Dict", {0xE9, 0xA2, 0x3B}, kInk, TileShape::RoundedSquare},
};

// The brand with that id; one missing from kBrands is an error that names it and its user.
const Brand& FindBrand(const std::string& id, const std::string& user);

// A service picture's tile: the picture, its key, its brand, and a caption for the variants of one
// brand. The picture's row in the service catalogue says what it does; this says how it looks.
struct ServiceTile {
    // Matched exactly by KeyForPicture, after kPictures and before any picture-number range is
    // tried, so a match here always wins.
    const char* picture;
    // Must be unique across the whole catalogue: Catalogue::Add keeps the first description of a
    // key, so a repeated key would show the earlier tile.
    const char* key;
    // An id of kBrands, resolved when the catalogue is built; several tiles may share one, as the
    // three bing tiles do.
    const char* brand;
    // Empty for a brand's plain tile; a word such as "Video" or "GIF" tells the variants of one
    // brand apart, as "tile/bing/gif" does with "GIF".
    const char* caption;
};

// Build adds these before every other kind of artwork, so this order is the order of the first
// keys in AllKeys. The numbers step past Image167 and Image168, which kPictures maps to the drag
// picture.
inline constexpr ServiceTile kServiceTiles[] = {
    {"Image13", "tile/wikipedia", "wikipedia", ""},
    {"Image14", "tile/bing", "bing", ""},
    {"Image15", "tile/yahoo", "yahoo", ""},
    {"Image16", "tile/dogpile", "dogpile", ""},
    {"Image17", "tile/swisscows", "swisscows", ""},
    {"Image18", "tile/yandex", "yandex", ""},
    {"Image19", "tile/startpage", "startpage", ""},
    {"Image20", "tile/youtube", "youtube", ""},
    {"Image21", "tile/vimeo", "vimeo", ""},
    {"Image148", "tile/baidu", "baidu", ""},
    {"Image149", "tile/duckduckgo", "duckduckgo", ""},
    {"Image150", "tile/metacrawler", "metacrawler", ""},
    {"Image151", "tile/entireweb", "entireweb", ""},
    {"Image152", "tile/yippy", "yippy", ""},
    {"Image153", "tile/searchencrypt", "searchencrypt", ""},
    {"Image154", "tile/etools", "etools", ""},
    {"Image155", "tile/metager", "metager", ""},
    {"Image156", "tile/bing/video", "bing", "Video"},
    {"Image157", "tile/yandex/video", "yandex", "Video"},
    {"Image158", "tile/gibiru", "gibiru", ""},
    {"Image159", "tile/webcrawler", "webcrawler", ""},
    {"Image160", "tile/merriamwebster", "merriamwebster", ""},
    {"Image161", "tile/reversedictionary", "reversedictionary", ""},
    {"Image162", "tile/quillbot", "quillbot", ""},
    {"Image163", "tile/google/books", "google", "Books"},
    {"Image164", "tile/relatedwords", "relatedwords", ""},
    {"Image165", "tile/encyclopedia", "encyclopedia", ""},
    {"Image166", "tile/thefreedictionary", "thefreedictionary", ""},
    {"Image169", "tile/facebook", "facebook", ""},
    {"Image170", "tile/twitter", "twitter", ""},
    {"Image171", "tile/reddit", "reddit", ""},
    {"Image172", "tile/socialsearcher", "socialsearcher", ""},
    {"Image173", "tile/cnet", "cnet", ""},
    {"Image174", "tile/softpedia", "softpedia", ""},
    {"Image175", "tile/softonic", "softonic", ""},
    {"Image176", "tile/softwareinformer", "softwareinformer", ""},
    {"Image177", "tile/sourceforge", "sourceforge", ""},
    {"Image178", "tile/tucows", "tucows", ""},
    {"Image179", "tile/majorgeeks", "majorgeeks", ""},
    {"Image180", "tile/freewarefiles", "freewarefiles", ""},
    {"Image182", "tile/wiktionary", "wiktionary", ""},
    {"Image183", "tile/lexico", "lexico", ""},
    {"Image184", "tile/lsikeywords", "lsikeywords", ""},
    {"Image185", "tile/wayback", "wayback", ""},
    {"Image186", "tile/whois", "whois", ""},
    {"Image187", "tile/instantdomain", "instantdomain", ""},
    {"Image188", "tile/expireddomains", "expireddomains", ""},
    {"Image189", "tile/elsevier", "elsevier", ""},
    {"Image190", "tile/giphy", "giphy", ""},
    {"Image191", "tile/gifer", "gifer", ""},
    {"Image192", "tile/tenor", "tenor", ""},
    {"Image193", "tile/twitter/gif", "twitter", "GIF"},
    {"Image194", "tile/tumblr", "tumblr", ""},
    {"Image195", "tile/deviantart", "deviantart", ""},
    {"Image196", "tile/bing/gif", "bing", "GIF"},
    {"Image197", "tile/imgur", "imgur", ""},
};

// The flag languages: the Google search row's countries, the first eight also the translation sets.
struct Language {
    // Ends the flag key "google/<code>" and, for a translation set,
    // "translate/<translator>/<code>"; kSets names its sets by the same codes, so a code changed
    // here must change there too.
    const char* code;
    // Drawn on the language's flag tile and, as the target language, on its translation tiles.
    Flag flag;
    // False leaves the language out of the translation tiles while it keeps its flag tile.
    bool translationSet;
};

// Each language becomes one flag tile, and each with translationSet one tile per translator: eight
// sets by eight translators give 64 translation tiles, and "uk" gives only "google/uk".
// KeyForPicture maps a set's pictures to kTranslators by offset from its first picture: Image100
// opens the "nl" set, so it gives "translate/deepl/nl" and Image101 gives "translate/google/nl".
inline constexpr Language kLanguages[] = {
    {"us", Flag::US, true},     {"nl", Flag::Netherlands, true}, {"de", Flag::Germany, true},
    {"fr", Flag::France, true}, {"it", Flag::Italy, true},       {"es", Flag::Spain, true},
    {"ru", Flag::Russia, true}, {"cn", Flag::China, true},       {"uk", Flag::UK, false},
};

// The translators in the slot order of every translation set.
inline constexpr const char* kTranslators[] = {"deepl",   "google",           "bing",      "yandex", "pons",
                                               "linguee", "onlinetranslator", "dictionary"};

// Pairs a glyph with the word its keys are made of; GlyphKey searches these entries and returns an
// empty key for a glyph without one, such as Glyph::None.
struct GlyphName {
    Glyph glyph;
    // Used in "glyph/<name>" and the hover key "glyph/<name>/hover", the same strings kPictures
    // lists literally.
    const char* name;
};

// Build makes two descriptions for each entry, normal then hover. In the picture store,
// KeyForPicture gives the hover key to the even offset of each pair, so Image32 gives
// "glyph/move/hover" and Image33 gives "glyph/move".
inline constexpr GlyphName kGlyphNames[] = {
    {Glyph::Move, "move"}, {Glyph::Settings, "settings"}, {Glyph::Close, "close"},
    {Glyph::End, "end"},   {Glyph::PageUp, "pageup"},     {Glyph::HomePage, "homepage"},
    {Glyph::Copy, "copy"}, {Glyph::Cut, "cut"},           {Glyph::Paste, "paste"},
    {Glyph::Home, "home"}, {Glyph::PageDown, "pagedown"}, {Glyph::Tab, "tab"},
};

// kPictures spells "drag" and "decoration" as literals rather than with these constants, so the
// two must change together.
inline constexpr const char* kDragKey = "drag";
inline constexpr const char* kDecorationKey = "decoration";

// Build and KeyForPicture both make their keys with these builders; GoogleCountryKey("nl") gives
// "google/nl".
std::string GoogleCountryKey(const std::string& code);
// TranslationKey("deepl", "nl") gives "translate/deepl/nl"; the Google translator's keys, such as
// "translate/google/nl", stay distinct from the Google flag keys, such as "google/nl".
std::string TranslationKey(const std::string& translator, const std::string& code);
// GlyphKey(Glyph::Cut, true) gives "glyph/cut/hover", and GlyphKey(Glyph::Cut, false) gives
// "glyph/cut".
std::string GlyphKey(Glyph glyph, bool hover);

}  // namespace selvane::artwork

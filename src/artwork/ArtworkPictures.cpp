// Which artwork each picture of the main window's design shows.
#include <cstdlib>

#include "artwork/Artwork.h"
#include "artwork/ArtworkTables.h"

namespace selvane::artwork {

namespace {

struct PictureKey {
    int number;
    const char* key;
};

constexpr PictureKey kPictures[] = {
    // toolbar
    {1, "glyph/move"},
    {12, "glyph/settings"},
    {22, "glyph/close"},
    {23, "glyph/end"},
    {26, "glyph/pageup"},
    {31, "glyph/homepage"},
    {11, "drag"},
    {28, "glyph/copy"},
    {29, "glyph/cut"},
    {30, "glyph/paste"},
    {24, "glyph/home"},
    {25, "glyph/pagedown"},
    {27, "glyph/tab"},
    // Google search row, and the hidden British picture
    {2, "google/us"},
    {3, "google/nl"},
    {4, "google/de"},
    {5, "google/fr"},
    {7, "google/it"},
    {8, "google/es"},
    {9, "google/ru"},
    {10, "google/cn"},
    {6, "google/uk"},
    // search engines
    {149, "tile/duckduckgo"},
    {14, "tile/bing"},
    {15, "tile/yahoo"},
    {16, "tile/dogpile"},
    {17, "tile/swisscows"},
    {18, "tile/yandex"},
    {19, "tile/startpage"},
    {148, "tile/baidu"},
    // video
    {20, "tile/youtube"},
    {21, "tile/vimeo"},
    {156, "tile/bing/video"},
    {157, "tile/yandex/video"},
    // social media
    {169, "tile/facebook"},
    {170, "tile/twitter"},
    {171, "tile/reddit"},
    {172, "tile/socialsearcher"},
    // meta-search engines
    {150, "tile/metacrawler"},
    {151, "tile/entireweb"},
    {152, "tile/yippy"},
    {153, "tile/searchencrypt"},
    {154, "tile/etools"},
    {155, "tile/metager"},
    {158, "tile/gibiru"},
    {159, "tile/webcrawler"},
    // encyclopedias and dictionaries
    {13, "tile/wikipedia"},
    {160, "tile/merriamwebster"},
    {161, "tile/reversedictionary"},
    {162, "tile/quillbot"},
    {163, "tile/google/books"},
    {164, "tile/relatedwords"},
    {165, "tile/encyclopedia"},
    {166, "tile/thefreedictionary"},
    // software downloads
    {173, "tile/cnet"},
    {174, "tile/softpedia"},
    {175, "tile/softonic"},
    {176, "tile/softwareinformer"},
    {177, "tile/sourceforge"},
    {178, "tile/tucows"},
    {179, "tile/majorgeeks"},
    {180, "tile/freewarefiles"},
    // mixed tools
    {182, "tile/wiktionary"},
    {183, "tile/lexico"},
    {184, "tile/lsikeywords"},
    {185, "tile/wayback"},
    {186, "tile/whois"},
    {187, "tile/instantdomain"},
    {188, "tile/expireddomains"},
    {189, "tile/elsevier"},
    // images and GIFs
    {190, "tile/giphy"},
    {191, "tile/gifer"},
    {192, "tile/tenor"},
    {193, "tile/twitter/gif"},
    {194, "tile/tumblr"},
    {195, "tile/deviantart"},
    {196, "tile/bing/gif"},
    {197, "tile/imgur"},
    // drag pictures and the lower area's decoration
    {167, "drag"},
    {168, "drag"},
    {199, "decoration"},
};

// First picture of each translation set; the slots follow in translator order.
struct SetPictures {
    int first;
    const char* code;
};

constexpr SetPictures kSets[] = {{84, "us"},  {92, "de"},  {100, "nl"}, {108, "fr"},
                                 {116, "es"}, {124, "it"}, {132, "ru"}, {140, "cn"}};

// The Chinese set has no DeepL page: its first slot opens Google Translate, so it shows that tile.
constexpr int kChineseDeepLSlot = 140;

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

const Brand* FindBrand(const std::string& id) {
    for (const Brand& brand : kBrands)
        if (id == brand.id) return &brand;
    std::abort();  // the tables name only brands they define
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
    const int number = PictureNumber(pictureName);
    if (number == 0) return {};
    for (const PictureKey& p : kPictures)
        if (p.number == number) return p.key;
    for (const SetPictures& set : kSets) {
        const int slot = number - set.first;
        if (slot < 0 || slot >= 8) continue;
        return TranslationKey(number == kChineseDeepLSlot ? "google" : kTranslators[slot], set.code);
    }
    const int store = number - kStoreFirst;
    if (store >= 0 && store < kStorePictures) return GlyphKey(kStoreGlyphs[store / 2], store % 2 == 0);
    return {};
}

}  // namespace selvane::artwork

#pragma once
// The eight translation sets: one group box of eight translator pictures per target language, one
// shown at a time, chosen by the "Translation to" buttons.
#include <cstddef>
#include <string>

namespace selvane::services {

// The slot order of every set; slot k is picture number firstPicture + k - 1.
enum class TranslatorSlot {
    DeepL = 1,
    GoogleTranslate,
    BingTranslator,
    YandexTranslate,
    Pons,
    Linguee,
    OnlineTranslator,
    BilingualDictionary,
};
constexpr int kSlotsPerSet = 8;

struct TranslationSet {
    const char* shortName;     // "en"
    const char* language;      // caption of its "Translation to" button
    const char* selector;      // that button, a member of GroupBox18
    const char* group;         // its group box inside GroupBox3
    int firstPicture;          // 84 for Image84 .. Image91
    const char* languageTail;  // the right button's general search
};

constexpr std::size_t kTranslationSetCount = 8;
extern const TranslationSet kTranslationSets[kTranslationSetCount];

// The set whose selector is the named radio button; nullptr for any other control.
const TranslationSet* FindTranslationSetBySelector(const std::string& selector);

// The set a picture belongs to (Image84 .. Image147); nullptr for every other picture.
const TranslationSet* FindTranslationSetOfPicture(const std::string& picture);

// "Image" + (firstPicture + slot - 1).
std::string PictureOfSlot(const TranslationSet& set, TranslatorSlot slot);

}  // namespace selvane::services

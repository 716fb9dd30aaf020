/*
 * Defines the eight language sets of the translation groups and the constant rows of their
 * pictures: eight rows per set, plus one hidden drag picture. Each set carries a selector, a group
 * box, the number of its first picture and the language tail its pictures search with.
 * PictureOfSlot derives a picture name from a set's first picture and a slot number.
 * FindTranslationSetOfPicture reverses this by trying each set and slot. The set table and the row
 * table must therefore keep the same numbering: a set's rows are named from its first picture
 * onwards, in its group box.
 */
#include "services/TranslationSets.h"

#include "services/GoogleQuery.h"
#include "services/groups/Groups.h"

namespace selvane::services {

// The picture numbers run 84, 92 and so on up to 140, eight apart, matching the names in kRows.
// The en set's rows are Image84 to Image91 in GroupBox4, and the zh-CN set's are Image140 to
// Image147 in GroupBox11. Changing a number here without renaming those rows breaks the picture
// lookups. Selectors are compared exactly as they are spelled here.
const TranslationSet kTranslationSets[kTranslationSetCount] = {
    {"en", "English", "RadioButton14", "GroupBox4", 84, kTailUs},
    {"de", "Germany", "RadioButton15", "GroupBox6", 92, kTailDe},
    {"nl", "Dutch", "RadioButton16", "GroupBox5", 100, kTailNl},
    {"fr", "French", "RadioButton17", "GroupBox7", 108, kTailFr},
    {"es", "Spanish", "RadioButton18", "GroupBox8", 116, kTailEs},
    {"it", "Italiaans", "RadioButton19", "GroupBox9", 124, kTailIt},
    {"ru", "Rusian", "Rusian", "GroupBox10", 132, kTailRu},
    {"zh-CN", "China", "RadioButton20", "GroupBox11", 140, kTailZhCn},
};

namespace {

using namespace rows;

// Bing Translator's page loads before the text is pasted into it.
constexpr PasteWaits kBingTranslatorWaits{4000, 150, 700};

// The slot rows, set by set. The language values are those each service expects and are irregular on
// purpose: the en set names English twice ("en/en", "en-en", "english-english") and uses PONS's
// German-English dictionary; the de set uses PONS's Dutch-German dictionary like the nl set; the zh-CN
// set has no DeepL pair, so its first picture opens Google Translate like its second; only the en and
// de Linguee rows carry "source=auto".
constexpr ServiceEntry kRows[] = {
    // en, GroupBox4
    Query("Image84", "GroupBox4", nullptr, "deepl", "/translator#en/en/", "", kTailUs),
    Query("Image85", "GroupBox4", nullptr, "translate.google", "/#auto/en/", "", kTailUs),
    OpenPaste("Image86", "GroupBox4", nullptr, "bing", "/translator", kBingTranslatorWaits, kTailUs),
    Query("Image87", "GroupBox4", nullptr, "translate.yandex", "/?lang=en-en&text=", "", kTailUs),
    Query("Image88", "GroupBox4", nullptr, "pons", "/%C3%BCbersetzung/deutsch-englisch/", "?bidir=1",
          kTailUs),
    Query("Image89", "GroupBox4", nullptr, "linguee", "/english-english/search?source=auto&query=", "",
          kTailUs),
    Query("Image90", "GroupBox4", nullptr, "onlinetranslator", "/au-en/", "", kTailUs),
    Query("Image91", "GroupBox4", nullptr, "dict.enen", "/?s=", "", kTailUs),
    // de, GroupBox6
    Query("Image92", "GroupBox6", nullptr, "deepl", "/translator#en/de/", "", kTailDe),
    Query("Image93", "GroupBox6", nullptr, "translate.google", "/#auto/de/", "", kTailDe),
    OpenPaste("Image94", "GroupBox6", nullptr, "bing", "/translator", kBingTranslatorWaits, kTailDe),
    Query("Image95", "GroupBox6", nullptr, "translate.yandex", "/?lang=en-de&text=", "", kTailDe),
    Query("Image96", "GroupBox6", nullptr, "pons", "/%C3%BCbersetzung/niederl%C3%A4ndisch-deutsch/",
          "?bidir=1", kTailDe),
    Query("Image97", "GroupBox6", nullptr, "linguee", "/english-german/search?source=auto&query=", "",
          kTailDe),
    Query("Image98", "GroupBox6", nullptr, "onlinetranslator", "/au-de/", "", kTailDe),
    Query("Image99", "GroupBox6", nullptr, "dict.ende", "/?s=", "", kTailDe),
    // nl, GroupBox5
    Query("Image100", "GroupBox5", nullptr, "deepl", "/translator#en/nl/", "", kTailNl),
    Query("Image101", "GroupBox5", nullptr, "translate.google", "/#auto/nl/", "", kTailNl),
    OpenPaste("Image102", "GroupBox5", nullptr, "bing", "/translator", kBingTranslatorWaits, kTailNl),
    Query("Image103", "GroupBox5", nullptr, "translate.yandex", "/?lang=en-nl&text=", "", kTailNl),
    Query("Image104", "GroupBox5", nullptr, "pons", "/%C3%BCbersetzung/niederl%C3%A4ndisch-deutsch/",
          "?bidir=1", kTailNl),
    Query("Image105", "GroupBox5", nullptr, "linguee", "/english-dutch/search?query=", "", kTailNl),
    Query("Image106", "GroupBox5", nullptr, "onlinetranslator", "/au-nl/", "", kTailNl),
    Query("Image107", "GroupBox5", nullptr, "dict.ennl", "/?s=", "", kTailNl),
    // fr, GroupBox7
    Query("Image108", "GroupBox7", nullptr, "deepl", "/translator#en/fr/", "", kTailFr),
    Query("Image109", "GroupBox7", nullptr, "translate.google", "/#auto/fr/", "", kTailFr),
    OpenPaste("Image110", "GroupBox7", nullptr, "bing", "/translator", kBingTranslatorWaits, kTailFr),
    Query("Image111", "GroupBox7", nullptr, "translate.yandex", "/?lang=en-fr&text=", "", kTailFr),
    Query("Image112", "GroupBox7", nullptr, "pons", "/%C3%BCbersetzung/englisch-franz%C3%B6sisch/",
          "?bidir=1", kTailFr),
    Query("Image113", "GroupBox7", nullptr, "linguee", "/english-french/search?query=", "", kTailFr),
    Query("Image114", "GroupBox7", nullptr, "onlinetranslator", "/au-fr/", "", kTailFr),
    Query("Image115", "GroupBox7", nullptr, "dict.enfr", "/?s=", "", kTailFr),
    // es, GroupBox8
    Query("Image116", "GroupBox8", nullptr, "deepl", "/translator#en/es/", "", kTailEs),
    Query("Image117", "GroupBox8", nullptr, "translate.google", "/#auto/es/", "", kTailEs),
    OpenPaste("Image118", "GroupBox8", nullptr, "bing", "/translator", kBingTranslatorWaits, kTailEs),
    Query("Image119", "GroupBox8", nullptr, "translate.yandex", "/?lang=en-es&text=", "", kTailEs),
    Query("Image120", "GroupBox8", nullptr, "pons", "/%C3%BCbersetzung/englisch-spanisch/", "?bidir=1",
          kTailEs),
    Query("Image121", "GroupBox8", nullptr, "linguee", "/english-spanish/search?query=", "", kTailEs),
    Query("Image122", "GroupBox8", nullptr, "onlinetranslator", "/au-es/", "", kTailEs),
    Query("Image123", "GroupBox8", nullptr, "dict.enes", "/?s=", "", kTailEs),
    // it, GroupBox9
    Query("Image124", "GroupBox9", nullptr, "deepl", "/translator#en/it/", "", kTailIt),
    Query("Image125", "GroupBox9", nullptr, "translate.google", "/#auto/it/", "", kTailIt),
    OpenPaste("Image126", "GroupBox9", nullptr, "bing", "/translator", kBingTranslatorWaits, kTailIt),
    Query("Image127", "GroupBox9", nullptr, "translate.yandex", "/?lang=en-it&text=", "", kTailIt),
    Query("Image128", "GroupBox9", nullptr, "pons", "/%C3%BCbersetzung/englisch-italienisch/", "?bidir=1",
          kTailIt),
    Query("Image129", "GroupBox9", nullptr, "linguee", "/english-italian/search?query=", "", kTailIt),
    Query("Image130", "GroupBox9", nullptr, "onlinetranslator", "/au-it/", "", kTailIt),
    Query("Image131", "GroupBox9", nullptr, "dict.enit", "/?s=", "", kTailIt),
    // ru, GroupBox10
    Query("Image132", "GroupBox10", nullptr, "deepl", "/translator#en/ru/", "", kTailRu),
    Query("Image133", "GroupBox10", nullptr, "translate.google", "/#auto/ru/", "", kTailRu),
    OpenPaste("Image134", "GroupBox10", nullptr, "bing", "/translator", kBingTranslatorWaits, kTailRu),
    Query("Image135", "GroupBox10", nullptr, "translate.yandex", "/?lang=en-ru&text=", "", kTailRu),
    Query("Image136", "GroupBox10", nullptr, "pons", "/%C3%BCbersetzung/englisch-russisch/", "?bidir=1",
          kTailRu),
    Query("Image137", "GroupBox10", nullptr, "linguee", "/english-russian/search?query=", "", kTailRu),
    Query("Image138", "GroupBox10", nullptr, "onlinetranslator", "/au-ru/", "", kTailRu),
    Query("Image139", "GroupBox10", nullptr, "dict.enru", "/?s=", "", kTailRu),
    // zh-CN, GroupBox11
    Query("Image140", "GroupBox11", nullptr, "translate.google", "/#auto/zh-CN/", "", kTailZhCn),
    Query("Image141", "GroupBox11", nullptr, "translate.google", "/#auto/zh-CN/", "", kTailZhCn),
    OpenPaste("Image142", "GroupBox11", nullptr, "bing", "/translator", kBingTranslatorWaits, kTailZhCn),
    Query("Image143", "GroupBox11", nullptr, "translate.yandex", "/?lang=en-zh&text=", "", kTailZhCn),
    Query("Image144", "GroupBox11", nullptr, "pons", "/%C3%BCbersetzung/englisch-chinesisch/", "?bidir=1",
          kTailZhCn),
    Query("Image145", "GroupBox11", nullptr, "linguee", "/english-chinese/search?query=", "", kTailZhCn),
    Query("Image146", "GroupBox11", nullptr, "onlinetranslator", "/au-zh/", "", kTailZhCn),
    Query("Image147", "GroupBox11", nullptr, "dict.encn", "/?s=", "", kTailZhCn),
    // The hidden second drag picture carries the French DeepL row; its hint is the drag pictures' own,
    // which the window design gives.
    Query("Image167", "GroupBox3", nullptr, "deepl", "/translator#en/fr/", "", kTailFr),
};

}  // namespace

// Returns all 65 rows: eight sets of eight in set order, then Image167 in GroupBox3, which belongs
// to none of the sets. Within a set, the n-th row is slot n, so each set's Bing Translator row is
// slot 3.
EntryTable TranslationRows() {
    return TableOf(kRows);
}

// A linear scan that returns the first set whose selector equals the text exactly, or nullptr when
// none does. For example, "RadioButton16" gives the nl set.
const TranslationSet* FindTranslationSetBySelector(const std::string& selector) {
    for (const auto& set : kTranslationSets)
        if (selector == set.selector) return &set;
    return nullptr;
}

// Builds the name of every slot of every set and compares it, so the result agrees with
// PictureOfSlot by construction; each call costs sets times slots string builds. For example,
// "Image101" is "Image" + (100 + 2 - 1), the nl set's slot 2. A name with a leading zero, such as
// "Image084", never matches, because std::to_string writes none.
const TranslationSet* FindTranslationSetOfPicture(const std::string& picture) {
    for (const auto& set : kTranslationSets)
        for (int slot = 1; slot <= kSlotsPerSet; ++slot)
            if (picture == PictureOfSlot(set, static_cast<TranslatorSlot>(slot))) return &set;
    return nullptr;
}

// Slots count from 1, so slot 1 names the set's first picture. For the de set (92), slot 3 gives
// 92 + 3 - 1 = 94, that is "Image94", its Bing Translator row.
std::string PictureOfSlot(const TranslationSet& set, TranslatorSlot slot) {
    return "Image" + std::to_string(set.firstPicture + static_cast<int>(slot) - 1);
}

}  // namespace selvane::services

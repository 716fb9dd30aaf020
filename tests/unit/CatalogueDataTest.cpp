// Hints and translation-set membership of the catalogue, against texts written out here.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "HintTexts.h"
#include "services/Catalogue.h"
#include "services/TranslationSets.h"

namespace selvane {
namespace {

using testing::CountryHint;
using testing::kClickTail;

// Each row pairs a picture name with its full hint, built from the shared pieces in HintTexts.h.
// Spacing is part of what is checked: the 33, 30 and 32 blanks that indent second lines, the
// trailing space after Image18's text, and the empty hint of the translation pictures.
TEST(CatalogueHints, HintTextsExactly) {
    // The hint is a std::string rather than a pointer, so the concatenations with kClickTail and
    // the indent blanks are built once, when the table is initialised.
    const struct {
        const char* picture;
        std::string hint;
    } cases[] = {
        {"Image2", CountryHint("US", "US", ".")},
        {"Image3", CountryHint("NL", "NL", "..")},
        {"Image10", CountryHint("CN", "CN", ".")},
        {"Image6", CountryHint("GB", "EN", ".")},
        {"Image149", "1x Click - Do a [Duck] SEARCH from ANY SELECTED TEXT." + kClickTail},
        {"Image16", "1x Click - Do a [Dogpile] SEARCH from ANY SELECTED TEXT.\r\n" + std::string(33, ' ') +
                        "(Google+Bing+Yahoo Search)" + kClickTail},
        {"Image17", "1x Click - Do a [Swiss] SEARCH From ANY SELECTED TEXT.\r\n" + std::string(30, ' ') +
                        "(Search With Word Suggestions)" + kClickTail},
        {"Image18", "1x Click - Do a [Yandex] SEARCH from ANY SELECTED TEXT." + kClickTail + " "},
        {"Image19", "1x Click - Do a [StartPage] SEARCH from ANY SELECTED TEXT.\r\n" + std::string(32, ' ') +
                        "(Search Without History Influence)" + kClickTail},
        {"Image21", "1x Click - DO a [Vimeo] SEARCH from ANY SELECTED TEXT." + kClickTail},
        {"Image13", "1x Click - Do a [Wikipedia] SEARCH from ANY SELECTED TEXT." + kClickTail},
        {"Image172", "1x Click - DO a [Social] SEARCH from ANY SELECTED TEXT." + kClickTail},
        {"Image154", "[Etools] Search Engine"},
        {"Image162",
         "Quillbot - online rewriter\r\n\r\nNote: \r\nif the Text is not automatic in the text bar\r\n"
         "you can then click on [Paste Button] above!"},
        {"Image196",
         "Bing Gifs Search\r\nnote:\r\nfor to showing the Animations in Bing Search Engine,\r\n"
         "you need to enable [AutoGifs] in Settings from your Browser!"},
        {"Image193", "Twitter Gift search"},
        {"Image176", "Software Informer"},
        {"Image188", "Expires Domains or Keywords Search"},
        // The translation pictures have none.
        {"Image84", ""},
        {"Image147", ""},
    };
    // Streaming the picture name into the failure message shows which row failed, because one loop
    // checks every row.
    for (const auto& c : cases) EXPECT_EQ(services::HintForPicture(c.picture), c.hint) << c.picture;
}

// The main window binds a click action to exactly these pictures.
TEST(CatalogueHints, ClickActionsOnlyForCataloguePictures) {
    // CataloguePictures hands back C strings. Copying them into a set of std::string compares
    // names by content, not by pointer.
    const std::vector<const char*> pictures = services::CataloguePictures();
    const std::set<std::string> catalogue(pictures.begin(), pictures.end());
    // The set drops repeats, so the two sizes match only when no picture name appears twice in the
    // catalogue.
    EXPECT_EQ(catalogue.size(), pictures.size()) << "a picture with two rows";
    // These pictures must be in the catalogue. Image84 and Image147 are the first and last
    // translation pictures in the set table below.
    for (const char* picture :
         {"Image2", "Image6", "Image10", "Image13", "Image84", "Image147", "Image167", "Image197"})
        EXPECT_TRUE(catalogue.count(picture)) << picture;
    // These names must be absent. Among them are toolbar and drag controls that carry hints in the
    // main window, such as Image1, Image11, Image23, Image28 and Image168.
    for (const char* picture :
         {"Image1", "Image11", "Image23", "Image28", "Image168", "Image181", "Image198"})
        EXPECT_FALSE(catalogue.count(picture)) << picture;
}

// There are eight sets, each covering eight consecutive pictures, so each first picture is eight
// past the previous one: 84, 92 and so on up to 140, whose last picture is 147. The Russian row
// uses "Rusian" as both selector and language, exactly as written.
TEST(TranslationSets, SetsSelectorsGroupsAndPictures) {
    const struct {
        const char* selector;
        const char* language;
        const char* group;
        const char* first;
        const char* last;
        const char* tail;
    } cases[] = {
        {"RadioButton14", "English", "GroupBox4", "Image84", "Image91", "&lr=lang_us&hl=us&num="},
        {"RadioButton15", "Germany", "GroupBox6", "Image92", "Image99", "&lr=lang_de&hl=de&num="},
        {"RadioButton16", "Dutch", "GroupBox5", "Image100", "Image107", "&lr=lang_nl&hl=nl&num="},
        {"RadioButton17", "French", "GroupBox7", "Image108", "Image115", "&lr=lang_fr&hl=fr&num="},
        {"RadioButton18", "Spanish", "GroupBox8", "Image116", "Image123", "&lr=lang_es&hl=es&num="},
        {"RadioButton19", "Italiaans", "GroupBox9", "Image124", "Image131", "&lr=lang_it&hl=it&num="},
        {"Rusian", "Rusian", "GroupBox10", "Image132", "Image139", "&lr=lang_ru&hl=ru&num="},
        {"RadioButton20", "China", "GroupBox11", "Image140", "Image147", "&lr=lang_zh-CN&hl=zh-CN&num="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selector);
        // The ASSERT ends the test if the selector is unknown, because the lines after it
        // dereference the set.
        const auto* set = services::FindTranslationSetBySelector(c.selector);
        ASSERT_NE(set, nullptr);
        EXPECT_STREQ(set->language, c.language);
        EXPECT_STREQ(set->group, c.group);
        EXPECT_STREQ(set->languageTail, c.tail);
        // The DeepL slot must map to the set's first picture and BilingualDictionary to its last.
        EXPECT_EQ(services::PictureOfSlot(*set, services::TranslatorSlot::DeepL), c.first);
        EXPECT_EQ(services::PictureOfSlot(*set, services::TranslatorSlot::BilingualDictionary), c.last);
        // Reverse lookup from either end picture must return the very same set pointer, not just
        // an equal one.
        EXPECT_EQ(services::FindTranslationSetOfPicture(c.first), set);
        EXPECT_EQ(services::FindTranslationSetOfPicture(c.last), set);
        // Every picture of the set has its row in the set's group box, with the set's tail.
        for (int slot = 1; slot <= services::kSlotsPerSet; ++slot) {
            const auto* entry = services::FindServiceEntry(
                services::PictureOfSlot(*set, static_cast<services::TranslatorSlot>(slot)));
            // A picture without a service entry aborts the whole test here, since the next lines
            // read entry.
            ASSERT_NE(entry, nullptr);
            EXPECT_STREQ(entry->group, c.group);
            EXPECT_STREQ(entry->languageTail, c.tail);
        }
    }
    // These are the misses. RadioButton11 selects no set, Image83 and Image148 lie just outside
    // the 84..147 range, and Image167 is in the catalogue but belongs to no translation set.
    EXPECT_EQ(services::FindTranslationSetBySelector("RadioButton11"), nullptr);
    EXPECT_EQ(services::FindTranslationSetOfPicture("Image83"), nullptr);
    EXPECT_EQ(services::FindTranslationSetOfPicture("Image148"), nullptr);
    EXPECT_EQ(services::FindTranslationSetOfPicture("Image167"), nullptr);
}

}  // namespace
}  // namespace selvane

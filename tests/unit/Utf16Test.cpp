/*
 * Checks the conversions between UTF-16 and UTF-8 in both directions. Well-formed text converts
 * exactly both ways. Unpaired surrogates survive a round trip through UTF-8 as their own byte
 * sequences, with no U+FFFD in their place. Malformed UTF-8 decodes with one U+FFFD for each
 * offending byte.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Utf16.h"

namespace selvane::platform {
namespace {

TEST(Utf16, WellFormedTextIsPlainUtf8BothWays) {
    const struct {
        std::u16string utf16;
        std::string utf8;
    } cases[] = {
        {u"", ""},
        {u"solar panel & co #1", "solar panel & co #1"},
        {u"Gr\u00F6\u00DFe \u2014 \u4E2D\u6587",
         "Gr\xC3\xB6\xC3\x9F"
         "e \xE2\x80\x94 \xE4\xB8\xAD\xE6\x96\x87"},
        {u"\u0444\u0430\u0439\u043B", "\xD1\x84\xD0\xB0\xD0\xB9\xD0\xBB"},  // Cyrillic
        {u"\U0001F600!", "\xF0\x9F\x98\x80!"},                              // a pair: one code point
        {u"\U0010FFFF\uFFFD\u007F\u0080\u07FF\u0800",
         "\xF4\x8F\xBF\xBF\xEF\xBF\xBD\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80"},
        {std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8);
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16);
    }
}

// Each unpaired surrogate must come back as the same unit after a round trip.
TEST(Utf16, UnpairedSurrogatesComeBackUnitForUnit) {
    const std::u16string cases[] = {
        u"\xD800",
        u"\xDFFF",
        u"x\xD83D",
        u"\xDE00x",
        u"\xDE00\xD83D",
        u"\xD83D\xD83D\xDE00",
        u"a \xDBFF b \xDC00 c",
        u"\xD83D \xDE00",
    };
    for (const auto& text : cases) {
        const std::string utf8 = Utf16ToUtf8(text);
        EXPECT_EQ(Utf8ToUtf16(utf8), text) << utf8;
        EXPECT_EQ(utf8.find("\xEF\xBF\xBD"), std::string::npos) << "no U+FFFD in place of a unit";
    }
    EXPECT_EQ(Utf16ToUtf8(u"x\xD83D"), "x\xED\xA0\xBD");
    // Texts joined inside the program are the texts joined, even a pair split between them.
    EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(u"a\xD83D") + Utf16ToUtf8(u"\xDE00"
                                                                "b")),
              u"a\U0001F600b");
}

// One U+FFFD is produced per invalid byte, so a three-byte overlong form gives three.
TEST(Utf16, BytesOfNoSequenceBecomeReplacementCharacters) {
    const struct {
        std::string utf8;
        std::u16string utf16;
    } cases[] = {
        {"\x80", u"\uFFFD"},
        {"a\xFFz", u"a\uFFFDz"},
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong
        {"\xE0\x80\x80", u"\uFFFD\uFFFD\uFFFD"},            // overlong
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
        {"\xE4\xB8", u"\uFFFD\uFFFD"},                      // cut short at the end
        {"\xC3(", u"\uFFFD("},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16);
    }
}

}  // namespace
}  // namespace selvane::platform

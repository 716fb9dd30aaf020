/*
 * Checks AddressFromNumberLists, which builds a string from two lists of space-separated numbers.
 * The program's page constants must decode to their exact addresses and lengths. A table of small
 * cases fixes the per-character rule and shows that bad or short input gives an empty string.
 */
#include <gtest/gtest.h>

#include "shell/AddressFromNumberLists.h"

namespace selvane {
namespace {

TEST(AddressFromNumberLists, TheProgramsPagesDecodeToTheirAddresses) {
    EXPECT_EQ(AddressFromNumberLists(kFirstRunPage), "https://www.selvane.org/welcome/firststart.html");
    EXPECT_EQ(AddressFromNumberLists(kPeriodicPage), "https://www.selvane.org/news/monthly-letter.html");
    EXPECT_EQ(AddressFromNumberLists(kHomepage), "https://www.selvane.org/index.html");
    EXPECT_EQ(AddressFromNumberLists(kFirstRunPage).size(), 47u);
    EXPECT_EQ(AddressFromNumberLists(kPeriodicPage).size(), 48u);
    EXPECT_EQ(AddressFromNumberLists(kHomepage).size(), 34u);
}

TEST(AddressFromNumberLists, EachCharacterIsTheLowByteOfTheSum) {
    struct Case {
        const char* listA;
        const char* listB;
        int count;
        const char* address;
    };
    // List A holds three-digit numbers and list B holds signed three-digit numbers. The character
    // at position i is the low byte of A_i + B_i. Any malformed group, or fewer than `count`
    // groups, empties the whole result.
    const Case cases[] = {
        {" 100 200 ", " -035 -099 ", 2, "Ae"},      // plain sums 65 and 101
        {" 999 000 ", " -678 +066 ", 2, "AB"},      // 321 wraps to 65
        {" 010 ", " -075 ", 1, "\xBF"},             // -65 is the byte 0xBF
        {" 100 200 300 ", " -035 -099 ", 2, "Ae"},  // only `count` groups are read
        {" 100 ", " -035 ", 0, ""},
        {" 100 ", " -035 ", 2, ""},  // lists too short
        {" 1x0 ", " -035 ", 1, ""},  // not a number
        {" 100 ", " *035 ", 1, ""},  // no sign
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listA);
        EXPECT_EQ(AddressFromNumberLists(c.listA, c.listB, c.count), c.address);
    }
}

}  // namespace
}  // namespace selvane

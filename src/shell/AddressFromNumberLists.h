#pragma once
// Web addresses kept as two number lists each: list A holds `count` groups of a blank and three digits,
// then a blank; list B `count` groups of a blank, a sign and three digits, then a blank. Character i of
// the address is the low byte of A[i] + B[i].
#include <string>

namespace selvane {

struct NumberLists {
    const char* listA;
    const char* listB;
    int count;
};

// The program's own pages.
extern const NumberLists kFirstRunPage;  // opened at the first start under an executable name
extern const NumberLists kPeriodicPage;  // opened when the day counter passes 30
extern const NumberLists kHomepage;      // tray "Homepage" and the homepage picture

// The address; empty when a list is too short or a group is not a number.
std::string AddressFromNumberLists(const std::string& listA, const std::string& listB, int count);
std::string AddressFromNumberLists(const NumberLists& lists);

}  // namespace selvane

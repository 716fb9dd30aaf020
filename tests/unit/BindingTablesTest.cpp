// Every name in the main window's binding tables is a control of the design, of the kind its binding
// needs: a typo there would stop the start-up (or, in the catalogue, leave a picture without its action).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/Catalogue.h"
#include "services/TranslationSets.h"
#include "shell/BindingTables.h"
#include "shell/MainWindowDesign.h"

namespace selvane {
namespace {

using design::Kind;

// One name that a binding table refers to, together with the table it came from (for the failure
// trace) and the design kind its binding expects.
struct BoundName {
    std::string table;
    std::string name;
    Kind kind;
};

// Turns a picture number into its design name, e.g. 84 into Image84. Translation sets give only
// the number of their first picture.
std::string Picture(int n) {
    return "Image" + std::to_string(n);
}

// Gathers the names of every binding table and of the catalogue into one list, so that a single
// test can check them all. The order only affects the order of the failures.
std::vector<BoundName> EveryBoundName() {
    std::vector<BoundName> names;
    auto add = [&](const char* table, const std::string& name, Kind kind) {
        names.push_back({table, name, kind});
    };
    for (const DateOption& option : kDateOptions) add("kDateOptions", option.button, Kind::RadioButton);
    for (const AlternativeRow& row : kAlternativeRows) {
        add("kAlternativeRows", row.button, Kind::Button);
        add("kAlternativeRows", row.flagOne, Kind::GroupBox);
        add("kAlternativeRows", row.otherwise, Kind::GroupBox);
    }
    for (const OptionText& option : kSearchOperators)
        add("kSearchOperators", option.button, Kind::RadioButton);
    for (const OptionText& option : kSiteExtensions) add("kSiteExtensions", option.button, Kind::RadioButton);
    for (const char* picture : kSingleKeyPictures) add("kSingleKeyPictures", picture, Kind::Image);
    for (const char* picture : kServiceShift6) add("kServiceShift6", picture, Kind::Image);
    for (const char* picture : kDraggedCataloguePictures)
        add("kDraggedCataloguePictures", picture, Kind::Image);
    for (const PictureFamily& family : kToolbarFamilies)
        for (const char* picture : family.pictures) add("kToolbarFamilies", picture, Kind::Image);
    for (const HoverSwap& swap : kHoverSwaps)
        for (const char* picture : {swap.picture, swap.hoverImage, swap.normalImage})
            add("kHoverSwaps", picture, Kind::Image);
    // The control counts as an image when its name starts with "Image" (rfind at position 0 is a
    // prefix test) and as a button otherwise. Drag controls below are split the same way into
    // image or label.
    for (const CommandClick& click : kCommandClicks)
        add("kCommandClicks", click.control,
            std::string(click.control).rfind("Image", 0) == 0 ? Kind::Image : Kind::Button);
    for (const DragControl& drag : kDragControls)
        add("kDragControls", drag.control,
            std::string(drag.control).rfind("Image", 0) == 0 ? Kind::Image : Kind::Label);
    // Each set adds its selector radio button, its group box and kSlotsPerSet consecutive pictures
    // starting at firstPicture.
    for (const services::TranslationSet& set : services::kTranslationSets) {
        add("kTranslationSets", set.selector, Kind::RadioButton);
        add("kTranslationSets", set.group, Kind::GroupBox);
        for (int slot = 0; slot < services::kSlotsPerSet; ++slot)
            add("kTranslationSets", Picture(set.firstPicture + slot), Kind::Image);
    }
    // The catalogue adds every picture it binds and each service entry's group box.
    for (const char* picture : services::CataloguePictures()) add("catalogue", picture, Kind::Image);
    for (const services::ServiceEntry* entry : services::AllServiceEntries())
        add("catalogue", entry->group, Kind::GroupBox);
    return names;
}

TEST(BindingTables, EveryNameIsAControlOfTheDesignOfTheBoundKind) {
    const std::vector<BoundName> names = EveryBoundName();
    // Without this check, an empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(names.empty());
    for (const BoundName& bound : names) {
        SCOPED_TRACE(bound.table + ": " + bound.name);
        const design::DesignRow* row = design::FindDesignRow(bound.name);
        // ASSERT returns from the test, so the first name missing from the design ends the run
        // there, before row is dereferenced.
        ASSERT_NE(row, nullptr) << "not in the design";
        // Both kinds are cast to int so that a mismatch prints as two numbers.
        EXPECT_EQ(static_cast<int>(row->kind), static_cast<int>(bound.kind));
    }
}

// The design places each service picture; its catalogue row names the group it belongs to.
TEST(BindingTables, EveryServicePictureLiesInItsCatalogueGroup) {
    for (const services::ServiceEntry* entry : services::AllServiceEntries()) {
        const design::DesignRow* row = design::FindDesignRow(entry->picture);
        ASSERT_NE(row, nullptr) << entry->picture;
        // STREQ compares the two C strings by content, not by pointer.
        EXPECT_STREQ(row->parent, entry->group) << entry->picture;
    }
}

}  // namespace
}  // namespace selvane

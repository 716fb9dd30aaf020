/*
 * Checks that the main window built from the design table matches it: each row becomes a control
 * under its named parent with the row's place, size and visibility. The window's style, radio
 * groups, captions, fonts, hints, artwork, drawing order, timers and tray menu are checked against
 * the design too. The fixture builds the form through Start in SetUp, and tests then reach
 * controls by name through Ctl or through the form's fields.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "artwork/Artwork.h"
#include "fakes/MainWindowFixture.h"
#include "services/Catalogue.h"
#include "shell/MainWindowDesign.h"

namespace selvane {
namespace {

using testing::MainWindowFixture;

// Adds two look-ups on the built form: whether a radio button is checked, and a control's position
// among its parent's children.
class MainWindowDesignTest : public ::testing::Test, protected MainWindowFixture {
  protected:
    void SetUp() override { Start(); }
    bool Checked(const std::string& radio) const { return Ctl<ui::RadioButton>(radio).Checked(); }
    // The position in the parent's children list is the drawing order; the order test below reads
    // a lower index as lying beneath a higher one.
    int PaintIndex(const std::string& name) const {
        const auto& siblings = Ctl(name).Parent()->Children();
        return static_cast<int>(std::find(siblings.begin(), siblings.end(), &Ctl(name)) - siblings.begin());
    }
};

TEST_F(MainWindowDesignTest, EveryRowBecomesAControlUnderItsParentAtItsPlace) {
    for (const design::DesignRow& row : design::MainWindowDesign()) {
        SCOPED_TRACE(row.name);
        ui::Control* control = form->Find(row.name);
        // ASSERT ends this row's checks so that the parent and geometry are never read through a
        // null control.
        ASSERT_NE(control, nullptr);
        ASSERT_NE(control->Parent(), nullptr);
        EXPECT_EQ(control->Parent()->Name(), row.parent);
        EXPECT_EQ(control->Left(), row.left);
        EXPECT_EQ(control->Top(), row.top);
        EXPECT_EQ(control->Width(), row.width);
        EXPECT_EQ(control->Height(), row.height);
        // A row is visible unless its flags carry kHidden.
        EXPECT_EQ(control->Visible(), (row.flags & design::kHidden) == 0);
    }
}

TEST_F(MainWindowDesignTest, TheWindowIsBorderlessOnTopNoActivateAndCentredUntilLaidOut) {
    EXPECT_TRUE(form->style.borderless);
    EXPECT_TRUE(form->style.stayOnTop);
    EXPECT_TRUE(form->style.noActivate);
    EXPECT_EQ(form->GetColour(), ui::kWhite);
    EXPECT_EQ(form->placement, ui::Placement::DesktopCenter);
}

TEST_F(MainWindowDesignTest, EachParentIsItsOwnExclusiveGroupOfRadioButtons) {
    // Checking one button clears only the others with the same parent; the checked buttons under
    // other parents stay checked, and RadioButton11 and RadioButton12 stay unchecked.
    Ctl<ui::RadioButton>("RadioButton13").SetChecked(true);  // "1 Hour"
    EXPECT_FALSE(Checked("RadioButton3"));                   // "All" of the same panel
    for (const char* other : {"RadioButton21", "RadioButton35", "RadioButton14", "RadioButton1"}) {
        SCOPED_TRACE(other);
        EXPECT_TRUE(Checked(other));
    }
    EXPECT_FALSE(Checked("RadioButton11"));
    EXPECT_FALSE(Checked("RadioButton12"));
}

TEST_F(MainWindowDesignTest, CaptionsFontsAndInitialStatesFollowTheDesign) {
    EXPECT_EQ(Ctl("CheckBox4").Caption(), "\"Phase\"");
    EXPECT_EQ(Ctl("Label6").Caption(),
              "Select Text From Everywhere On your Computer\r\nAnd The Computer Will Automatic \r\n"
              "Find out Where It can do The Search or Translations.");
    EXPECT_EQ(Ctl("Button2").Caption(), "GetWindowName");
    EXPECT_EQ(form->Memo1->Lines().size(), 6u);
    EXPECT_TRUE(form->CheckBox2->Checked());
    EXPECT_FALSE(form->CheckBox5->Checked());
    EXPECT_EQ(form->UpDown1->Position(), 100);
    EXPECT_EQ(form->UpDown1->min, 10);
    EXPECT_EQ(form->UpDown1->max, 500);
    EXPECT_EQ(form->UpDown1->increment, 10);
    // Children without a font of their own take their group's.
    EXPECT_EQ(Ctl("RadioButton22").EffectiveFont().height, 16);
    EXPECT_EQ(Ctl("Image84").EffectiveFont().height, 19);
    EXPECT_EQ(Ctl("Label10").EffectiveFont().face, "Small Fonts");
    EXPECT_TRUE(Ctl<ui::Panel>("Panel1").border);
    EXPECT_TRUE(Ctl<ui::Image>("Image11").style.transparent);
    EXPECT_TRUE(Ctl<ui::Image>("Image91").style.center);
    EXPECT_FALSE(Ctl<ui::Image>("Image92").style.center);
}

TEST_F(MainWindowDesignTest, HintDisplayIsOnWhereTheDesignHasIt) {
    // Service and country pictures carry the catalogue's hints; Image196 alone does not show its own.
    for (const char* picture : {"Image2", "Image14", "Image190", "Image196", "Image6"}) {
        SCOPED_TRACE(picture);
        EXPECT_EQ(Ctl(picture).Hint(), services::HintForPicture(picture));
        // Equality alone would also pass if both hints were empty.
        EXPECT_FALSE(Ctl(picture).Hint().empty());
    }
    EXPECT_TRUE(Ctl("Image14").ShowHint());
    // Image196 carries the catalogue's hint but keeps it hidden.
    EXPECT_FALSE(Ctl("Image196").ShowHint());
    EXPECT_TRUE(Ctl("CheckBox3").ShowHint());
    EXPECT_FALSE(Ctl("CheckBox3").Hint().empty());
    EXPECT_EQ(Ctl("RadioButton4").Hint(), "24 Hours - Search Results");
    EXPECT_FALSE(Ctl("RadioButton13").ShowHint());
    EXPECT_EQ(Ctl("Button10").Hint(), "More Buttons");
    for (const char* drag :
         {"Image11", "Image167", "Image168", "Label5", "Label6", "Label8", "Label79", "Label80"}) {
        SCOPED_TRACE(drag);
        // Every picture and label that drags the window shares the one drag hint.
        EXPECT_EQ(Ctl(drag).Hint(), design::kDragHint);
        EXPECT_TRUE(Ctl(drag).ShowHint());
    }
    EXPECT_NE(Ctl("Image1").Hint(), design::kDragHint);
    EXPECT_EQ(Ctl("Image31").Hint(), "Go to Homepage");
    EXPECT_TRUE(Ctl("Image84").Hint().empty());
    EXPECT_FALSE(Ctl("Image84").ShowHint());
}

// A picture whose name has no artwork entry (a new service without its tile) would draw nothing.
TEST_F(MainWindowDesignTest, EveryPictureShowsDescribedArtwork) {
    for (const design::DesignRow& row : design::MainWindowDesign()) {
        // Only picture rows carry an artwork key.
        if (row.kind != design::Kind::Image) continue;
        const std::string& key = Ctl<ui::Image>(row.name).Picture();
        // Describe gives null for a key without artwork; the message names both the row and the
        // key it shows.
        EXPECT_NE(artwork::Describe(key), nullptr) << row.name << " shows \"" << key << "\"";
    }
}

TEST_F(MainWindowDesignTest, LaterSiblingsLieAboveAndPicturesBelowWindowedSiblings) {
    // The edit fields lie beneath the lower area, which comes later in the design.
    EXPECT_LT(PaintIndex("Edit1"), PaintIndex("GroupBox3"));
    EXPECT_LT(PaintIndex("Edit2"), PaintIndex("GroupBox3"));
    // The toolbar pictures come after the rows in the design but are drawn below them.
    EXPECT_LT(PaintIndex("Image27"), PaintIndex("GroupBox28"));
    EXPECT_LT(PaintIndex("GroupBox28"), PaintIndex("Button10"));
}

TEST_F(MainWindowDesignTest, TimersAndTrayMenu) {
    // Timer1 starts enabled; Timer2 and Timer_AutoHide start disabled.
    EXPECT_EQ(form->Timer1.Interval(), 75);
    EXPECT_TRUE(form->Timer1.Enabled());
    EXPECT_EQ(form->Timer2.Interval(), 150);
    EXPECT_FALSE(form->Timer2.Enabled());
    EXPECT_EQ(form->Timer_AutoHide.Interval(), 55);
    EXPECT_FALSE(form->Timer_AutoHide.Enabled());
    EXPECT_TRUE(form->TrayIcon1.Visible());
    EXPECT_EQ(form->TrayIcon1.menu, &form->PopupMenu1);
    std::vector<std::string> items;
    // Name and caption are joined so that one comparison checks the items, their captions and
    // their order.
    for (const auto& item : form->PopupMenu1.items) items.push_back(item.name + " " + item.caption);
    EXPECT_EQ(items, (std::vector<std::string>{"MenuItem2 Settings", "MenuItem4 Homepage", "MenuItem1 About",
                                               "MenuItem3 Exit"}));
}

}  // namespace
}  // namespace selvane

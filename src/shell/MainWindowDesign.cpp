// The main window's design: every control with its kind, parent, place, size, caption, hint, font and
// initial state, and the building of the control tree from it. A service picture's row holds only its
// place and look; its hint, its click and its press come from its catalogue row (services/Catalogue.h)
// and its drawing from its tile (artwork/ArtworkTables.h), each found by the picture's name.
#include "shell/MainWindowDesign.h"

#include "artwork/Artwork.h"
#include "services/Catalogue.h"
#include "shell/TForm1.h"

namespace selvane {
namespace design {

// The hint shared by the drag surfaces: Label5, Label6, Label8, Label79, Label80, Image11,
// Image167 and Image168 all name it, and every one of those rows also sets kShowHint. Unlike the
// hints in the unnamed namespace below, it has external linkage, so code outside this file can use
// the same text. The \r\n pairs split it into lines when shown, and the one empty pair leaves a
// blank line before the middle-click line. A catalogue hint for any of those names still takes
// precedence in BuildFromDesign.
const char kDragHint[] =
    "1x Click Hold - Move Window (With Mouse or Touch Device.)\r\n"
    "2x Click - Hide to Icon Size. \r\n"
    "<Esc> - Close Window. \r\n"
    "\r\n"
    "<Middle Mouse Click> or Keyboard <Ctrl+c> - Show/Hide Window Into Mouse Pointer.\r\n"
    "You can Use <Middle Mouse Click> or <Ctrl+c> From EverWhere!\r\n"
    "Note! You Will Need to disable AutoScroll in Browsers!";

// Memo1's starting lines, which AddControl appends one by one in this order. The three sentences
// appear twice, so the memo starts with six lines, and the trailing space on the second and fifth
// entries is part of the text. Like kDragHint, it has external linkage.
const char* const kMemo1Lines[] = {
    "Select Text From Everywhere On your Computer", "And The Computer Will Automatic Find out ",
    "Where It can do The Search or Translation.",   "Select Text From Everywhere On your Computer",
    "And The Computer Will Automatic Find out ",    "Where It can do The Search or Translation.",
};
// Derived from the array's size, so it follows any edit to kMemo1Lines: six entries of one pointer
// each give 6 * sizeof(pointer) / sizeof(pointer) = 6. This count bounds the memo loop in
// AddControl.
const std::size_t kMemo1LineCount = sizeof(kMemo1Lines) / sizeof(kMemo1Lines[0]);

namespace {

// Image1's own hint, named by the Image1 row alone. It resembles kDragHint, but it has no blank
// line before the middle-click line and words the click and Esc entries a little differently, so
// replacing it with kDragHint would change what Image1 shows.
const char kImage1Hint[] =
    "1x Click Hold - Move Window (With Mouse or Touch Device.)\r\n"
    "2x Click - Hide to Icon Size. \r\n"
    "<Esc> - Close Window \r\n"
    "<Middle Mouse 1xClick> or Keyboard <Ctrl+c> - Show/Hide into Mouse Pointer.\r\n"
    "You can Use <Middle Mouse Click> or <Ctrl+c> From EverWhere!\r\n"
    "Note! You Will Need to disable AutoScroll in Browsers!";

// Image27's hint, which gives a separate action for each mouse button. The row sets kShowHint, so
// this text is shown unless a catalogue hint for Image27 replaces it.
const char kImage27Hint[] =
    "<Left Mouse 1xClick> - Close Tab \r\n"
    "<Right Mouse 1xClick> - New Tab ";

// Image28's hint, which covers a single click, a double click and a right click on the same
// picture. The empty pair leaves a blank line before the right-click entry.
const char kImage28Hint[] =
    "<Left Mouse 1xClick> - Copy Selected Text to Clipboard.\r\n"
    "<Left Mouse 2xClick> - Merge Copy (Copy=Copy+Selected Text)\r\n"
    "(With this you can Copy Selected Text on Different Places.)\r\n"
    "(You can use it for the Search Buttons)\r\n"
    "\r\n"
    "<Right Mouse 1xClick> - Clear Merge Clipboard + Clipboard.";

// CheckBox3's hint, the only design hint on a check box. The \r\n pairs turn it into many lines.
// The row sets kShowHint, and CheckBox3 starts unchecked because its row lacks kChecked.
const char kSecondBrowserHint[] =
    "Multi Browser Search.\r\n"
    "\r\n"
    "If this is Enabled then you can do this: \r\n"
    "1 - Left Window > Surfing in Firefox Browser or other Browsers.\r\n"
    "2 - Right Window > Get the [Search Results or Translation Results]  in Google Chrome "
    "Browser.\r\n"
    "\r\n"
    "Note! : \r\n"
    "1 - Google Chrome Browser must be set as default Browser.\r\n"
    "2 - The[Search Results or Translation Results]  in the Other Browsers Are Disabled.\r\n"
    "\r\n"
    "Tip! :\r\n"
    "You can also Run Both Programs at the same time.\r\n"
    "1 - Run (SelvaneSlimpair.exe)\r\n"
    "\r\n"
    "(Disable CheckBox [Stay on Website...] on the First One)\r\n"
    "You can then Surfing in Firefox Browser or other Browsers. \r\n"
    "and then Get the [Search Results or Translation Results]  into  Firefox Browser or other "
    "Browsers. \r\n"
    "\r\n"
    "2 - Run (SelvaneSlim.exe) or (Selvane.exe)\r\n"
    "(And Enable CheckBox [Stay on Website...] + [Autohide]on the Second One) \r\n"
    "You can then Surfing in Firefox Browser or other Browsers. \r\n"
    "And then Get the [Search Results or Translation Results] in Google Chrome Browser.";

using K = Kind;
using F = FontId;

// Design order. The store pictures of Panel4 and the parked Button4 and Label8 have no place of their own
// on the visible window, so their places inside the parked area are ours.
const DesignRow kRows[] = {
    {"GroupBox1", K::GroupBox, "Form1", 315, 0, 346, 117, "Settings", nullptr, F::Arial16, 0},
    {"GroupBox2", K::GroupBox, "GroupBox1", 4, 2, 98, 72, "Search Results", nullptr, F::Arial11, 0},
    {"Button5", K::Button, "GroupBox2", 4, 0, 45, 25, "Default", nullptr, F::Arial11, 0},
    {"Label1", K::Label, "GroupBox2", 52, 5, 18, 14, "100", nullptr, F::Arial11, 0},
    {"UpDown1", K::UpDown, "GroupBox2", 75, 0, 17, 26, "", nullptr, F::Arial11, 0},
    {"CheckBox1", K::CheckBox, "GroupBox2", 6, 31, 80, 19, "In New Tab", nullptr, F::Arial11, 0},
    {"RadioButton1", K::RadioButton, "GroupBox1", 119, 2, 157, 19, "Select Text > Do a Search", nullptr,
     F::Arial11, kChecked},
    {"RadioButton2", K::RadioButton, "GroupBox1", 119, 25, 181, 19, "Select Text > Do a Translation", nullptr,
     F::Arial11, 0},
    {"CheckBox2", K::CheckBox, "GroupBox1", 119, 51, 72, 19, "ShowHint", nullptr, F::Arial11, kChecked},
    {"CheckBox5", K::CheckBox, "GroupBox1", 195, 51, 70, 19, "AutoHide", nullptr, F::Arial11, 0},
    {"CheckBox3", K::CheckBox, "GroupBox1", 4, 77, 344, 19,
     "Stay on Website and get search results in Second Browser", kSecondBrowserHint, F::Arial11, kShowHint},
    {"Panel3", K::Panel, "Form1", 1194, 65, 241, 34, "", nullptr, F::Default, 0},
    {"RadioButton11", K::RadioButton, "Panel3", 10, 7, 88, 19, "LeftButton11", nullptr, F::Default, 0},
    {"RadioButton12", K::RadioButton, "Panel3", 119, 8, 96, 19, "RightButton12", nullptr, F::Default, 0},
    {"Panel4", K::Panel, "Form1", 985, 549, 496, 154, "Panel4", nullptr, F::Default, 0},
    {"Image32", K::Image, "Panel4", 0, 0, 34, 34, "", nullptr, F::Default, kStretch},
    {"Image33", K::Image, "Panel4", 5, 36, 24, 24, "", nullptr, F::Default, kStretch},
    {"Image34", K::Image, "Panel4", 38, 0, 32, 32, "", nullptr, F::Default, kStretch},
    {"Image35", K::Image, "Panel4", 43, 36, 24, 24, "", nullptr, F::Default, kStretch},
    {"Image36", K::Image, "Panel4", 76, 0, 34, 34, "", nullptr, F::Default, kStretch},
    {"Image37", K::Image, "Panel4", 81, 36, 24, 24, "", nullptr, F::Default, kStretch},
    {"Image38", K::Image, "Panel4", 114, 0, 34, 34, "", nullptr, F::Default, kStretch},
    {"Image39", K::Image, "Panel4", 119, 36, 24, 24, "", nullptr, F::Default, kStretch},
    {"Image40", K::Image, "Panel4", 152, 0, 34, 34, "", nullptr, F::Default, kStretch},
    {"Image41", K::Image, "Panel4", 157, 36, 24, 24, "", nullptr, F::Default, kStretch},
    {"Image42", K::Image, "Panel4", 190, 0, 34, 34, "", nullptr, F::Default, kStretch},
    {"Image43", K::Image, "Panel4", 195, 36, 24, 24, "", nullptr, F::Default, kStretch},
    {"Image44", K::Image, "Panel4", 228, 0, 34, 34, "", nullptr, F::Default, kStretch},
    {"Image45", K::Image, "Panel4", 233, 36, 24, 24, "", nullptr, F::Default, kStretch},
    {"Image46", K::Image, "Panel4", 266, 0, 34, 34, "", nullptr, F::Default, kStretch},
    {"Image47", K::Image, "Panel4", 271, 36, 24, 24, "", nullptr, F::Default, kStretch},
    {"Image48", K::Image, "Panel4", 304, 0, 34, 34, "", nullptr, F::Default, kStretch},
    {"Image49", K::Image, "Panel4", 309, 36, 24, 24, "", nullptr, F::Default, kStretch},
    {"Image50", K::Image, "Panel4", 342, 0, 34, 34, "", nullptr, F::Default, kStretch},
    {"Image51", K::Image, "Panel4", 347, 36, 24, 24, "", nullptr, F::Default, kStretch},
    {"Image52", K::Image, "Panel4", 380, 0, 34, 34, "", nullptr, F::Default, kStretch},
    {"Image53", K::Image, "Panel4", 385, 36, 24, 24, "", nullptr, F::Default, kStretch},
    {"Image54", K::Image, "Panel4", 418, 0, 34, 34, "", nullptr, F::Default, kStretch},
    {"Image55", K::Image, "Panel4", 423, 36, 24, 24, "", nullptr, F::Default, kStretch},
    {"Image56", K::Image, "Panel4", 456, 0, 34, 34, "", nullptr, F::Default, kStretch},
    {"Image57", K::Image, "Panel4", 461, 36, 24, 24, "", nullptr, F::Default, kStretch},
    {"Image58", K::Image, "Panel4", 0, 77, 34, 34, "", nullptr, F::Default, kStretch},
    {"Image59", K::Image, "Panel4", 5, 113, 24, 24, "", nullptr, F::Default, kStretch},
    {"Image60", K::Image, "Panel4", 38, 77, 34, 34, "", nullptr, F::Default, kStretch},
    {"Image61", K::Image, "Panel4", 43, 113, 24, 24, "", nullptr, F::Default, kStretch},
    {"Image62", K::Image, "Panel4", 76, 77, 34, 34, "", nullptr, F::Default, kStretch},
    {"Image63", K::Image, "Panel4", 81, 113, 24, 24, "", nullptr, F::Default, kStretch},
    {"Image64", K::Image, "Panel4", 114, 77, 34, 34, "", nullptr, F::Default, kStretch},
    {"Image65", K::Image, "Panel4", 119, 113, 24, 24, "", nullptr, F::Default, kStretch},
    {"Image66", K::Image, "Panel4", 152, 77, 34, 34, "", nullptr, F::Default, kStretch},
    {"Image67", K::Image, "Panel4", 157, 113, 24, 24, "", nullptr, F::Default, kStretch},
    {"Image68", K::Image, "Panel4", 190, 77, 34, 34, "", nullptr, F::Default, kStretch},
    {"Image69", K::Image, "Panel4", 195, 113, 24, 24, "", nullptr, F::Default, kStretch},
    {"Image70", K::Image, "Panel4", 228, 77, 34, 34, "", nullptr, F::Default, kStretch},
    {"Image71", K::Image, "Panel4", 233, 113, 24, 24, "", nullptr, F::Default, kStretch},
    {"Image72", K::Image, "Panel4", 266, 77, 34, 34, "", nullptr, F::Default, kStretch},
    {"Image73", K::Image, "Panel4", 271, 113, 24, 24, "", nullptr, F::Default, kStretch},
    {"Image74", K::Image, "Panel4", 304, 77, 34, 34, "", nullptr, F::Default, kStretch},
    {"Image75", K::Image, "Panel4", 309, 113, 24, 24, "", nullptr, F::Default, kStretch},
    {"Image76", K::Image, "Panel4", 342, 77, 34, 34, "", nullptr, F::Default, kStretch},
    {"Image77", K::Image, "Panel4", 347, 113, 24, 24, "", nullptr, F::Default, kStretch},
    {"Image78", K::Image, "Panel4", 380, 77, 34, 34, "", nullptr, F::Default, kStretch},
    {"Image79", K::Image, "Panel4", 385, 113, 24, 24, "", nullptr, F::Default, kStretch},
    {"Image80", K::Image, "Panel4", 418, 77, 34, 34, "", nullptr, F::Default, kStretch},
    {"Image81", K::Image, "Panel4", 423, 113, 24, 24, "", nullptr, F::Default, kStretch},
    {"Image82", K::Image, "Panel4", 456, 77, 34, 34, "", nullptr, F::Default, kStretch},
    {"Image83", K::Image, "Panel4", 461, 113, 24, 24, "", nullptr, F::Default, kStretch},
    {"Memo1", K::Memo, "Form1", 1100, 479, 338, 246, "", nullptr, F::Default, 0},
    {"Button2", K::Button, "Form1", 801, 73, 147, 25, "GetWindowName", nullptr, F::Default, kHidden},
    {"Button4", K::Button, "Form1", 801, 101, 75, 25, "Button4", nullptr, F::Default, kHidden},
    {"Edit1", K::Edit, "Form1", 11, 595, 701, 23, "Edit1", nullptr, F::Default, 0},
    {"Edit2", K::Edit, "Form1", 12, 627, 697, 23, "Edit2", nullptr, F::Default, 0},
    {"Edit3", K::Edit, "Form1", 10, 661, 694, 23, "Edit3", nullptr, F::Default, 0},
    {"GroupBox3", K::GroupBox, "Form1", 0, 455, 984, 725, "", nullptr, F::Arial19, kWhite},
    {"GroupBox4", K::GroupBox, "GroupBox3", 0, 0, 294, 166, "", nullptr, F::Default, 0},
    {"Image84", K::Image, "GroupBox4", 1, 1, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image85", K::Image, "GroupBox4", 73, 1, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image86", K::Image, "GroupBox4", 145, 1, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image87", K::Image, "GroupBox4", 218, 1, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image88", K::Image, "GroupBox4", 1, 74, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image89", K::Image, "GroupBox4", 73, 74, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image90", K::Image, "GroupBox4", 145, 74, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image91", K::Image, "GroupBox4", 218, 74, 71, 71, "", nullptr, F::Default, kAutoSize | kCenter},
    {"GroupBox5", K::GroupBox, "GroupBox3", 345, 203, 294, 166, "", nullptr, F::Default, kHidden | kWhite},
    {"Image100", K::Image, "GroupBox5", 1, 1, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image101", K::Image, "GroupBox5", 73, 1, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image102", K::Image, "GroupBox5", 145, 1, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image103", K::Image, "GroupBox5", 218, 1, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image104", K::Image, "GroupBox5", 1, 74, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image105", K::Image, "GroupBox5", 73, 74, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image106", K::Image, "GroupBox5", 145, 74, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image107", K::Image, "GroupBox5", 218, 74, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"GroupBox6", K::GroupBox, "GroupBox3", 638, 5, 294, 166, "", nullptr, F::Default, kHidden},
    {"Image92", K::Image, "GroupBox6", 1, 1, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image93", K::Image, "GroupBox6", 73, 1, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image94", K::Image, "GroupBox6", 145, 1, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image95", K::Image, "GroupBox6", 218, 1, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image96", K::Image, "GroupBox6", 1, 74, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image97", K::Image, "GroupBox6", 73, 74, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image98", K::Image, "GroupBox6", 145, 74, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image99", K::Image, "GroupBox6", 218, 74, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"GroupBox7", K::GroupBox, "GroupBox3", 651, 186, 294, 166, "", nullptr, F::Default, kHidden},
    {"Image108", K::Image, "GroupBox7", 1, 1, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image109", K::Image, "GroupBox7", 73, 1, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image110", K::Image, "GroupBox7", 145, 1, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image111", K::Image, "GroupBox7", 218, 1, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image112", K::Image, "GroupBox7", 1, 74, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image113", K::Image, "GroupBox7", 73, 74, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image114", K::Image, "GroupBox7", 145, 74, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image115", K::Image, "GroupBox7", 218, 74, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"GroupBox8", K::GroupBox, "GroupBox3", 351, 369, 294, 166, "", nullptr, F::Default, 0},
    {"Image116", K::Image, "GroupBox8", 1, 1, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image117", K::Image, "GroupBox8", 73, 1, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image118", K::Image, "GroupBox8", 145, 1, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image119", K::Image, "GroupBox8", 218, 1, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image120", K::Image, "GroupBox8", 1, 74, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image121", K::Image, "GroupBox8", 73, 74, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image122", K::Image, "GroupBox8", 145, 74, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image123", K::Image, "GroupBox8", 218, 74, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"GroupBox9", K::GroupBox, "GroupBox3", 662, 355, 294, 166, "", nullptr, F::Default, 0},
    {"Image124", K::Image, "GroupBox9", 1, 1, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image125", K::Image, "GroupBox9", 73, 1, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image126", K::Image, "GroupBox9", 145, 1, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image127", K::Image, "GroupBox9", 218, 1, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image128", K::Image, "GroupBox9", 1, 74, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image129", K::Image, "GroupBox9", 73, 74, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image130", K::Image, "GroupBox9", 145, 74, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image131", K::Image, "GroupBox9", 218, 74, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"GroupBox10", K::GroupBox, "GroupBox3", 375, 542, 294, 166, "", nullptr, F::Default, 0},
    {"Image132", K::Image, "GroupBox10", 1, 1, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image133", K::Image, "GroupBox10", 73, 1, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image134", K::Image, "GroupBox10", 145, 1, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image135", K::Image, "GroupBox10", 218, 1, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image136", K::Image, "GroupBox10", 1, 74, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image137", K::Image, "GroupBox10", 73, 74, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image138", K::Image, "GroupBox10", 145, 74, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image139", K::Image, "GroupBox10", 218, 74, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"GroupBox11", K::GroupBox, "GroupBox3", 674, 536, 300, 171, "", nullptr, F::Default, 0},
    {"Image140", K::Image, "GroupBox11", 1, 1, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image141", K::Image, "GroupBox11", 73, 1, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image142", K::Image, "GroupBox11", 145, 1, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image143", K::Image, "GroupBox11", 218, 1, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image144", K::Image, "GroupBox11", 1, 74, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image145", K::Image, "GroupBox11", 73, 74, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image146", K::Image, "GroupBox11", 145, 74, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"Image147", K::Image, "GroupBox11", 218, 74, 71, 71, "", nullptr, F::Default, kAutoSize},
    {"GroupBox18", K::GroupBox, "GroupBox3", 14, 166, 264, 48, "Translation to", nullptr, F::Arial11, 0},
    {"RadioButton14", K::RadioButton, "GroupBox18", 1, -4, 60, 19, "English", nullptr, F::Default, kChecked},
    {"RadioButton15", K::RadioButton, "GroupBox18", 61, -4, 70, 19, "Germany", nullptr, F::Default, 0},
    {"RadioButton18", K::RadioButton, "GroupBox18", 131, -4, 64, 19, "Spanish", nullptr, F::Default, 0},
    {"Rusian", K::RadioButton, "GroupBox18", 205, -4, 57, 19, "Rusian", nullptr, F::Default, 0},
    {"RadioButton16", K::RadioButton, "GroupBox18", 1, 12, 51, 19, "Dutch", nullptr, F::Default, 0},
    {"RadioButton17", K::RadioButton, "GroupBox18", 61, 12, 58, 19, "French", nullptr, F::Default, 0},
    {"RadioButton19", K::RadioButton, "GroupBox18", 131, 12, 65, 19, "Italiaans", nullptr, F::Default, 0},
    {"RadioButton20", K::RadioButton, "GroupBox18", 205, 12, 51, 19, "China", nullptr, F::Default, 0},
    {"Label79", K::Label, "GroupBox3", 361, 147, 164, 16, "Intelligent Search Buttons", kDragHint, F::Arial13,
     kShowHint},
    {"Label6", K::Label, "GroupBox3", 307, 168, 295, 45,
     "Select Text From Everywhere On your Computer\r\nAnd The Computer Will Automatic \r\nFind out Where It "
     "can do The Search or Translations.",
     kDragHint, F::Arial12, kShowHint},
    {"Image168", K::Image, "GroupBox3", 549, 51, 64, 64, "", kDragHint, F::Default,
     kStretch | kTransparent | kAutoSize | kShowHint},
    {"Image167", K::Image, "GroupBox3", 134, 316, 64, 64, "", kDragHint, F::Default,
     kStretch | kTransparent | kAutoSize | kShowHint},
    {"Image199", K::Image, "GroupBox3", 320, -1, 202, 139, "", nullptr, F::Default, kAutoSize},
    {"GroupBox19", K::GroupBox, "Form1", 315, 119, 346, 132, "Google Search Modus", nullptr, F::Arial16, 0},
    {"RadioButton21", K::RadioButton, "GroupBox19", 11, 2, 37, 23, "all", nullptr, F::Default, kChecked},
    {"RadioButton22", K::RadioButton, "GroupBox19", 11, 22, 67, 23, "Intitle:", nullptr, F::Default, 0},
    {"RadioButton23", K::RadioButton, "GroupBox19", 11, 42, 60, 23, "Inurl:", nullptr, F::Default, 0},
    {"RadioButton27", K::RadioButton, "GroupBox19", 11, 64, 68, 23, "Intext:", nullptr, F::Default, 0},
    {"RadioButton24", K::RadioButton, "GroupBox19", 11, 85, 94, 23, "Inanchor:", nullptr, F::Default, 0},
    {"CheckBox4", K::CheckBox, "GroupBox19", 118, 2, 84, 23, "\"Phase\"", nullptr, F::Default, 0},
    {"RadioButton28", K::RadioButton, "GroupBox19", 118, 22, 86, 23, "Allintitle:", nullptr, F::Default, 0},
    {"RadioButton29", K::RadioButton, "GroupBox19", 118, 42, 79, 23, "Allinurl:", nullptr, F::Default, 0},
    {"RadioButton30", K::RadioButton, "GroupBox19", 118, 64, 113, 23, "Allinanchor:", nullptr, F::Default, 0},
    {"RadioButton32", K::RadioButton, "GroupBox19", 249, 2, 53, 23, "site:", nullptr, F::Default, 0},
    {"RadioButton25", K::RadioButton, "GroupBox19", 249, 22, 59, 23, "Link:", nullptr, F::Default, 0},
    {"RadioButton34", K::RadioButton, "GroupBox19", 249, 42, 55, 23, "info:", nullptr, F::Default, 0},
    {"RadioButton33", K::RadioButton, "GroupBox19", 249, 64, 81, 23, "filetype:", nullptr, F::Default, 0},
    {"RadioButton31", K::RadioButton, "GroupBox19", 249, 85, 84, 23, "Related:", nullptr, F::Default, 0},
    {"Panel1", K::Panel, "Form1", 6, 25, 305, 565, "", nullptr, F::Default, kWhite | kBorder},
    {"GroupBox28", K::GroupBox, "Panel1", 0, 498, 298, 60, "Images Gifs Icons Search", nullptr, F::Default,
     0},
    {"Image190", K::Image, "GroupBox28", 5, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Image191", K::Image, "GroupBox28", 41, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Image192", K::Image, "GroupBox28", 77, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Image193", K::Image, "GroupBox28", 113, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Image194", K::Image, "GroupBox28", 149, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Image195", K::Image, "GroupBox28", 185, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Image196", K::Image, "GroupBox28", 221, 1, 32, 32, "", nullptr, F::Default, kStretch},
    {"Image197", K::Image, "GroupBox28", 257, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Label71", K::Label, "GroupBox28", 5, 31, 29, 11, "Giphy", nullptr, F::SmallFonts9, 0},
    {"Label72", K::Label, "GroupBox28", 45, 31, 26, 11, "Gifer", nullptr, F::SmallFonts9, 0},
    {"Label73", K::Label, "GroupBox28", 77, 31, 31, 11, "Tenor", nullptr, F::SmallFonts9, 0},
    {"Label74", K::Label, "GroupBox28", 111, 31, 36, 11, "Twitter", nullptr, F::SmallFonts9, 0},
    {"Label75", K::Label, "GroupBox28", 146, 31, 36, 11, "Tumblr", nullptr, F::SmallFonts9, 0},
    {"Label76", K::Label, "GroupBox28", 186, 31, 36, 11, "Devia..", nullptr, F::SmallFonts9, 0},
    {"Label77", K::Label, "GroupBox28", 224, 31, 24, 11, "Bing", nullptr, F::SmallFonts9, 0},
    {"Label78", K::Label, "GroupBox28", 259, 31, 29, 11, "Imgur", nullptr, F::SmallFonts9, 0},
    {"GroupBox27", K::GroupBox, "Panel1", 0, 437, 298, 60, "Mix Search", nullptr, F::Default, 0},
    {"Image182", K::Image, "GroupBox27", 5, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Image183", K::Image, "GroupBox27", 41, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Image184", K::Image, "GroupBox27", 77, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Image185", K::Image, "GroupBox27", 113, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Image186", K::Image, "GroupBox27", 149, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Image187", K::Image, "GroupBox27", 185, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Image188", K::Image, "GroupBox27", 221, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Image189", K::Image, "GroupBox27", 257, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Label63", K::Label, "GroupBox27", 5, 31, 32, 11, "Wikti..", nullptr, F::SmallFonts9, 0},
    {"Label64", K::Label, "GroupBox27", 45, 31, 27, 11, "Lexi..", nullptr, F::SmallFonts9, 0},
    {"Label65", K::Label, "GroupBox27", 77, 31, 31, 11, "keyw..", nullptr, F::SmallFonts9, 0},
    {"Label66", K::Label, "GroupBox27", 112, 31, 34, 11, "Weba..", nullptr, F::SmallFonts9, 0},
    {"Label67", K::Label, "GroupBox27", 149, 31, 32, 11, "Whois", nullptr, F::SmallFonts9, 0},
    {"Label68", K::Label, "GroupBox27", 187, 31, 30, 11, "Ins.D.", nullptr, F::SmallFonts9, 0},
    {"Label69", K::Label, "GroupBox27", 220, 31, 36, 11, "Exp.D..", nullptr, F::SmallFonts9, 0},
    {"Label70", K::Label, "GroupBox27", 260, 31, 29, 11, "Else..", nullptr, F::SmallFonts9, 0},
    {"GroupBox20", K::GroupBox, "Panel1", 0, 71, 298, 60, "Google Search", nullptr, F::Default, 0},
    {"Image2", K::Image, "GroupBox20", 5, 1, 32, 32, "", nullptr, F::Default, kStretch | kCenter | kShowHint},
    {"Image3", K::Image, "GroupBox20", 41, 1, 32, 32, "", nullptr, F::Default,
     kStretch | kCenter | kShowHint},
    {"Image4", K::Image, "GroupBox20", 77, 1, 32, 32, "", nullptr, F::Default,
     kStretch | kCenter | kShowHint},
    {"Image5", K::Image, "GroupBox20", 113, 1, 32, 32, "", nullptr, F::Default,
     kStretch | kCenter | kShowHint},
    {"Image7", K::Image, "GroupBox20", 149, 1, 32, 32, "", nullptr, F::Default,
     kStretch | kCenter | kShowHint},
    {"Image8", K::Image, "GroupBox20", 185, 1, 32, 32, "", nullptr, F::Default,
     kStretch | kCenter | kShowHint},
    {"Image9", K::Image, "GroupBox20", 221, 1, 32, 32, "", nullptr, F::Default,
     kStretch | kCenter | kShowHint},
    {"Image10", K::Image, "GroupBox20", 257, 1, 32, 32, "", nullptr, F::Default,
     kStretch | kCenter | kShowHint},
    {"Label10", K::Label, "GroupBox20", 9, 31, 25, 11, "G-us", nullptr, F::SmallFonts9, 0},
    {"Label11", K::Label, "GroupBox20", 46, 31, 22, 11, "G-nl", nullptr, F::SmallFonts9, 0},
    {"Label12", K::Label, "GroupBox20", 81, 31, 25, 11, "G-de", nullptr, F::SmallFonts9, 0},
    {"Label13", K::Label, "GroupBox20", 118, 31, 21, 11, "G-fr", nullptr, F::SmallFonts9, 0},
    {"Label14", K::Label, "GroupBox20", 155, 31, 20, 11, "G-it", nullptr, F::SmallFonts9, 0},
    {"Label15", K::Label, "GroupBox20", 189, 31, 25, 11, "G-es", nullptr, F::SmallFonts9, 0},
    {"Label16", K::Label, "GroupBox20", 226, 31, 23, 11, "G-ru", nullptr, F::SmallFonts9, 0},
    {"Label17", K::Label, "GroupBox20", 261, 31, 25, 11, "G-cn", nullptr, F::SmallFonts9, 0},
    {"GroupBox21", K::GroupBox, "Panel1", 0, 132, 298, 60, "Search in Search Engines", nullptr, F::Default,
     0},
    {"Image149", K::Image, "GroupBox21", 5, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Image14", K::Image, "GroupBox21", 41, 1, 32, 32, "", nullptr, F::Default,
     kStretch | kCenter | kShowHint},
    {"Image15", K::Image, "GroupBox21", 77, 1, 32, 32, "", nullptr, F::Default,
     kStretch | kCenter | kShowHint},
    {"Image16", K::Image, "GroupBox21", 113, 1, 32, 32, "", nullptr, F::Default,
     kStretch | kCenter | kShowHint},
    {"Image17", K::Image, "GroupBox21", 149, 1, 32, 32, "", nullptr, F::Default,
     kStretch | kCenter | kShowHint},
    {"Image18", K::Image, "GroupBox21", 185, 1, 32, 32, "", nullptr, F::Default,
     kStretch | kCenter | kShowHint},
    {"Image19", K::Image, "GroupBox21", 221, 1, 32, 32, "", nullptr, F::Default,
     kStretch | kCenter | kShowHint},
    {"Image148", K::Image, "GroupBox21", 257, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Label28", K::Label, "GroupBox21", 9, 31, 28, 11, "Dgo..", nullptr, F::SmallFonts9, 0},
    {"Label19", K::Label, "GroupBox21", 45, 31, 24, 11, "Bing", nullptr, F::SmallFonts9, 0},
    {"Label20", K::Label, "GroupBox21", 76, 31, 34, 11, "Yahoo", nullptr, F::SmallFonts9, 0},
    {"Label21", K::Label, "GroupBox21", 114, 31, 36, 11, "DogP..", nullptr, F::SmallFonts9, 0},
    {"Label22", K::Label, "GroupBox21", 152, 31, 27, 11, "Swis.", nullptr, F::SmallFonts9, 0},
    {"Label23", K::Label, "GroupBox21", 187, 31, 29, 11, "Yand.", nullptr, F::SmallFonts9, 0},
    {"Label24", K::Label, "GroupBox21", 223, 31, 29, 11, "Start.", nullptr, F::SmallFonts9, 0},
    {"Label27", K::Label, "GroupBox21", 258, 31, 30, 11, "Baidu", nullptr, F::SmallFonts9, 0},
    {"GroupBox22", K::GroupBox, "Panel1", 0, 193, 150, 60, "Video Search", nullptr, F::Default, 0},
    {"Image20", K::Image, "GroupBox22", 5, 1, 32, 32, "", nullptr, F::Default,
     kStretch | kCenter | kShowHint},
    {"Image21", K::Image, "GroupBox22", 41, 1, 32, 32, "", nullptr, F::Default,
     kStretch | kCenter | kShowHint},
    {"Image156", K::Image, "GroupBox22", 77, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Image157", K::Image, "GroupBox22", 113, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Label25", K::Label, "GroupBox22", 7, 31, 31, 11, "YouT.", nullptr, F::SmallFonts9, 0},
    {"Label26", K::Label, "GroupBox22", 45, 31, 23, 11, "Vim.", nullptr, F::SmallFonts9, 0},
    {"Label36", K::Label, "GroupBox22", 82, 31, 24, 11, "Bing", nullptr, F::SmallFonts9, 0},
    {"Label37", K::Label, "GroupBox22", 115, 31, 29, 11, "Yand.", nullptr, F::SmallFonts9, 0},
    {"GroupBox23", K::GroupBox, "Panel1", 0, 254, 298, 60, "Meta Search Engines", nullptr, F::Default, 0},
    {"Image150", K::Image, "GroupBox23", 5, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Image151", K::Image, "GroupBox23", 41, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Image152", K::Image, "GroupBox23", 77, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Image153", K::Image, "GroupBox23", 113, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Image154", K::Image, "GroupBox23", 149, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Image155", K::Image, "GroupBox23", 185, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Image158", K::Image, "GroupBox23", 221, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Image159", K::Image, "GroupBox23", 257, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Label29", K::Label, "GroupBox23", 7, 31, 29, 11, "M.Cr.", nullptr, F::SmallFonts9, 0},
    {"Label30", K::Label, "GroupBox23", 45, 31, 26, 11, "En.W", nullptr, F::SmallFonts9, 0},
    {"Label31", K::Label, "GroupBox23", 82, 31, 23, 11, "Yip..", nullptr, F::SmallFonts9, 0},
    {"Label32", K::Label, "GroupBox23", 114, 31, 28, 11, "S.Cry", nullptr, F::SmallFonts9, 0},
    {"Label33", K::Label, "GroupBox23", 150, 31, 29, 11, "Etool", nullptr, F::SmallFonts9, 0},
    {"Label35", K::Label, "GroupBox23", 187, 31, 27, 11, "Meta", nullptr, F::SmallFonts9, 0},
    {"Label42", K::Label, "GroupBox23", 225, 31, 27, 11, "Gibi..", nullptr, F::SmallFonts9, 0},
    {"Label43", K::Label, "GroupBox23", 259, 31, 28, 11, "W.Cr.", nullptr, F::SmallFonts9, 0},
    {"GroupBox24", K::GroupBox, "Panel1", 0, 315, 298, 60, "Encyclopedia Engines Search", nullptr, F::Default,
     0},
    {"Image13", K::Image, "GroupBox24", 5, 1, 32, 32, "", nullptr, F::Default,
     kStretch | kCenter | kShowHint},
    {"Image160", K::Image, "GroupBox24", 41, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Image161", K::Image, "GroupBox24", 77, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Image162", K::Image, "GroupBox24", 113, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Image163", K::Image, "GroupBox24", 149, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Image164", K::Image, "GroupBox24", 185, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Image165", K::Image, "GroupBox24", 221, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Image166", K::Image, "GroupBox24", 257, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Label18", K::Label, "GroupBox24", 7, 31, 25, 11, "Wiki.", nullptr, F::SmallFonts9, 0},
    {"Label44", K::Label, "GroupBox24", 45, 31, 28, 11, "M.Di.", nullptr, F::SmallFonts9, 0},
    {"Label45", K::Label, "GroupBox24", 80, 31, 26, 11, "R.Di.", nullptr, F::SmallFonts9, 0},
    {"Label46", K::Label, "GroupBox24", 116, 31, 28, 11, "Rew..", nullptr, F::SmallFonts9, 0},
    {"Label47", K::Label, "GroupBox24", 151, 31, 29, 11, "Book", nullptr, F::SmallFonts9, 0},
    {"Label48", K::Label, "GroupBox24", 186, 31, 30, 11, "Rel.W", nullptr, F::SmallFonts9, 0},
    {"Label49", K::Label, "GroupBox24", 221, 31, 31, 11, "Ency..", nullptr, F::SmallFonts9, 0},
    {"Label50", K::Label, "GroupBox24", 257, 31, 28, 11, "Dic.f.", nullptr, F::SmallFonts9, 0},
    {"GroupBox25", K::GroupBox, "Panel1", 150, 193, 148, 61, "Social Media Search", nullptr, F::Default, 0},
    {"Image169", K::Image, "GroupBox25", 0, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Image170", K::Image, "GroupBox25", 36, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Image171", K::Image, "GroupBox25", 71, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Image172", K::Image, "GroupBox25", 106, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Label51", K::Label, "GroupBox25", 3, 31, 32, 11, "Face..", nullptr, F::SmallFonts9, 0},
    {"Label52", K::Label, "GroupBox25", 42, 31, 25, 11, "Twit.", nullptr, F::SmallFonts9, 0},
    {"Label53", K::Label, "GroupBox25", 74, 31, 30, 11, "Redd.", nullptr, F::SmallFonts9, 0},
    {"Label54", K::Label, "GroupBox25", 110, 31, 30, 11, "Socia", nullptr, F::SmallFonts9, 0},
    {"GroupBox26", K::GroupBox, "Panel1", 0, 376, 298, 60, "Software Search", nullptr, F::Default, 0},
    {"Image173", K::Image, "GroupBox26", 5, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Image174", K::Image, "GroupBox26", 41, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Image175", K::Image, "GroupBox26", 77, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Image176", K::Image, "GroupBox26", 113, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Image177", K::Image, "GroupBox26", 149, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Image178", K::Image, "GroupBox26", 185, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Image179", K::Image, "GroupBox26", 221, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Image180", K::Image, "GroupBox26", 257, 1, 32, 32, "", nullptr, F::Default, kStretch | kShowHint},
    {"Label55", K::Label, "GroupBox26", 5, 31, 35, 11, "Down..", nullptr, F::SmallFonts9, 0},
    {"Label56", K::Label, "GroupBox26", 41, 31, 35, 11, "Softp..", nullptr, F::SmallFonts9, 0},
    {"Label57", K::Label, "GroupBox26", 77, 31, 33, 11, "Softo.", nullptr, F::SmallFonts9, 0},
    {"Label58", K::Label, "GroupBox26", 113, 31, 31, 11, "Infor..", nullptr, F::SmallFonts9, 0},
    {"Label59", K::Label, "GroupBox26", 149, 31, 32, 11, "S.For.", nullptr, F::SmallFonts9, 0},
    {"Label60", K::Label, "GroupBox26", 188, 31, 26, 11, "Tuc..", nullptr, F::SmallFonts9, 0},
    {"Label61", K::Label, "GroupBox26", 222, 31, 33, 11, "Majo..", nullptr, F::SmallFonts9, 0},
    {"Label62", K::Label, "GroupBox26", 258, 31, 27, 11, "Free.", nullptr, F::SmallFonts9, 0},
    {"Image1", K::Image, "Panel1", 5, 5, 24, 24, "", kImage1Hint, F::Default, kStretch | kCenter | kShowHint},
    {"Image12", K::Image, "Panel1", 37, 5, 24, 24, "", "Settings", F::Default,
     kStretch | kCenter | kShowHint},
    {"Image22", K::Image, "Panel1", 70, 5, 24, 24, "", "Close Window", F::Default,
     kStretch | kCenter | kShowHint},
    {"Image23", K::Image, "Panel1", 109, 3, 32, 32, "", "End", F::Default,
     kStretch | kCenter | kAutoSize | kShowHint},
    {"Image26", K::Image, "Panel1", 143, 3, 32, 32, "", "Page Up", F::Default,
     kStretch | kCenter | kAutoSize | kShowHint},
    {"Image31", K::Image, "Panel1", 188, 3, 32, 32, "", "Go to Homepage", F::Default,
     kStretch | kCenter | kAutoSize | kShowHint},
    {"Image11", K::Image, "Panel1", 234, 3, 64, 64, "", kDragHint, F::Default,
     kStretch | kTransparent | kAutoSize | kShowHint},
    {"Image28", K::Image, "Panel1", 0, 37, 32, 32, "", kImage28Hint, F::Default,
     kStretch | kCenter | kAutoSize | kShowHint},
    {"Image29", K::Image, "Panel1", 33, 37, 32, 32, "", "Cut", F::Default,
     kStretch | kCenter | kAutoSize | kShowHint},
    {"Image30", K::Image, "Panel1", 66, 37, 32, 32, "", "Paste", F::Default,
     kStretch | kCenter | kAutoSize | kShowHint},
    {"Image24", K::Image, "Panel1", 109, 37, 32, 32, "", "Home", F::Default,
     kStretch | kCenter | kAutoSize | kShowHint},
    {"Image25", K::Image, "Panel1", 143, 37, 32, 32, "", "Page Down", F::Default,
     kStretch | kCenter | kAutoSize | kShowHint},
    {"Image27", K::Image, "Panel1", 188, 37, 32, 32, "", kImage27Hint, F::Default,
     kStretch | kCenter | kAutoSize | kShowHint},
    {"Label3", K::Label, "Panel1", 101, 9, 5, 15, "-", nullptr, F::Default, 0},
    {"Button10", K::Button, "Panel1", -5, 330, 16, 35, ">", "More Buttons", F::Default, kShowHint},
    {"Button11", K::Button, "Panel1", -5, 392, 16, 35, ">", "More Buttons", F::Default, kShowHint},
    {"GroupBox17", K::GroupBox, "Form1", 315, 254, 346, 109, "Search by Date", nullptr, F::Arial16, 0},
    {"Panel2", K::Panel, "GroupBox17", 46, 7, 244, 76, "", nullptr, F::Default, 0},
    {"RadioButton3", K::RadioButton, "Panel2", 1, 0, 37, 20, "All", "All - Search Results", F::Arial13,
     kChecked | kShowHint},
    {"RadioButton13", K::RadioButton, "Panel2", 40, 0, 61, 20, "1 Hour", nullptr, F::Arial13, 0},
    {"RadioButton4", K::RadioButton, "Panel2", 101, 0, 74, 20, "24 Hours", "24 Hours - Search Results",
     F::Arial13, kShowHint},
    {"RadioButton5", K::RadioButton, "Panel2", 175, 0, 67, 20, "1 Week", "1 Week - Search Results",
     F::Arial13, kShowHint},
    {"RadioButton6", K::RadioButton, "Panel2", 1, 23, 70, 20, "1 Month", "1 Month - Search Results",
     F::Arial13, kShowHint},
    {"RadioButton7", K::RadioButton, "Panel2", 77, 24, 76, 20, "2 Months", "2 Months - Search Results",
     F::Arial13, kShowHint},
    {"RadioButton8", K::RadioButton, "Panel2", 163, 25, 76, 20, "3 Months", "3 Months - Search Results",
     F::Arial13, kShowHint},
    {"RadioButton9", K::RadioButton, "Panel2", 1, 45, 60, 20, "1 Year", "1 Year - Search Results", F::Arial13,
     kShowHint},
    {"RadioButton10", K::RadioButton, "Panel2", 77, 45, 66, 20, "2 Years", "2 Years - Search Results",
     F::Arial13, kShowHint},
    {"RadioButton26", K::RadioButton, "Panel2", 163, 45, 66, 20, "3 Years", nullptr, F::Arial13, 0},
    {"GroupBox29", K::GroupBox, "Form1", 315, 365, 346, 46, "Search by Extensions", nullptr, F::Arial16, 0},
    {"RadioButton35", K::RadioButton, "GroupBox29", 7, 1, 39, 23, "All", nullptr, F::Default, kChecked},
    {"RadioButton36", K::RadioButton, "GroupBox29", 52, 1, 57, 23, ".com", nullptr, F::Default, 0},
    {"RadioButton37", K::RadioButton, "GroupBox29", 113, 1, 50, 23, ".org", nullptr, F::Default, 0},
    {"RadioButton38", K::RadioButton, "GroupBox29", 169, 1, 48, 23, ".net", nullptr, F::Default, 0},
    {"RadioButton39", K::RadioButton, "GroupBox29", 224, 1, 53, 23, ".info", nullptr, F::Default, 0},
    {"RadioButton40", K::RadioButton, "GroupBox29", 283, 1, 53, 23, ".edu", nullptr, F::Default, 0},
    {"Label5", K::Label, "Form1", 42, 0, 230, 22, "Selvane 1.0", kDragHint, F::Arial19, kShowHint},
    {"Label80", K::Label, "Form1", 328, 412, 317, 16, "Works Across Any Browsers And Any Applications!",
     kDragHint, F::Arial13, kShowHint},
    {"Image6", K::Image, "Form1", 964, 75, 24, 24, "", nullptr, F::Default, kHidden | kStretch | kShowHint},
    {"Label8", K::Label, "Form1", 964, 110, 38, 13, "Label8", kDragHint, F::Default, kHidden | kShowHint},
};

}  // namespace

// Wraps the static kRows array as a pointer and a count. The count is sizeof(kRows) /
// sizeof(kRows[0]), so adding or removing a row needs no other edit. Because kRows has static
// storage, the table and any row pointer taken from it stay valid for the whole run. FindDesignRow
// and BuildFromDesign walk it with range-for.
DesignTable MainWindowDesign() {
    return {kRows, sizeof(kRows) / sizeof(kRows[0])};
}

// Searches linearly in design order, so a name that is absent costs one comparison per row. The
// match is exact and case-sensitive, a std::string against the row's C string, so "image1" does
// not find Image1. Returns the first matching row, or nullptr when no row has the name, so callers
// must check before dereferencing.
const DesignRow* FindDesignRow(const std::string& name) {
    for (const DesignRow& row : MainWindowDesign())
        if (name == row.name) return &row;
    return nullptr;
}

}  // namespace design

namespace {

// Maps a design font id to a concrete font: a face, the point size the id's name carries (Arial19
// gives 19, SmallFonts9 gives 9), and a third field set to true for every named id. The switch
// names each enumerator, so an id added to FontId without a case here falls through to the final
// return.
ui::Font FontOf(design::FontId id) {
    switch (id) {
        case design::FontId::Arial19:
            return {"Arial", 19, true};
        case design::FontId::Arial16:
            return {"Arial", 16, true};
        case design::FontId::Arial13:
            return {"Arial", 13, true};
        case design::FontId::Arial12:
            return {"Arial", 12, true};
        case design::FontId::Arial11:
            return {"Arial", 11, true};
        case design::FontId::SmallFonts9:
            return {"Small Fonts", 9, true};
        case design::FontId::Default:
            // Default leaves the switch and shares the fallback below with any value outside the
            // enumeration.
            break;
    }
    // An empty-brace ui::Font. A Default row is still passed to SetFont, with ui::Font's own
    // defaults, rather than being skipped.
    return {};
}

// Creates the control of the row's kind under parent and applies only the settings that depend on
// that kind: a panel's border, an image's four style flags and picture, a check box's or radio
// button's starting state, and the memo's lines. Place, caption, hint, font, colour and visibility
// are common to every kind, and the caller sets them afterwards. The returned reference is the
// control the form now holds under row.name.
ui::Control& AddControl(ui::Form& form, const design::DesignRow& row, ui::Control* parent) {
    using design::Kind;
    // Read once for the two kinds that use it. For every other kind the kChecked bit is ignored.
    const bool checked = (row.flags & design::kChecked) != 0;
    switch (row.kind) {
        case Kind::Panel: {
            auto& panel = form.Add<ui::Panel>(row.name, parent);
            // Only Panel1 carries kBorder, so Panel2, Panel3 and Panel4 get border false. Panel1's
            // kWhite is applied by the caller, not here.
            panel.border = (row.flags & design::kBorder) != 0;
            return panel;
        }
        case Kind::GroupBox:
            return form.Add<ui::GroupBox>(row.name, parent);
        case Kind::Image: {
            auto& image = form.Add<ui::Image>(row.name, parent);
            // Each style field reads its own bit, so combinations pass through unchanged.
            // Image168's kStretch | kTransparent | kAutoSize | kShowHint sets stretch, transparent
            // and autoSize here and leaves center false; the caller handles kShowHint.
            image.style.stretch = (row.flags & design::kStretch) != 0;
            image.style.center = (row.flags & design::kCenter) != 0;
            image.style.autoSize = (row.flags & design::kAutoSize) != 0;
            image.style.transparent = (row.flags & design::kTransparent) != 0;
            // The picture key is looked up by the control's name, not taken from the row, so
            // renaming a row also changes which tile it shows.
            image.SetPicture(artwork::KeyForPicture(row.name));
            return image;
        }
        case Kind::Label:
            return form.Add<ui::Label>(row.name, parent);
        case Kind::CheckBox: {
            // Only CheckBox2 carries kChecked, so CheckBox1, CheckBox3, CheckBox4 and CheckBox5
            // start unchecked.
            auto& box = form.Add<ui::CheckBox>(row.name, parent);
            box.SetChecked(checked);  // no handler is bound yet
            return box;
        }
        case Kind::RadioButton: {
            auto& radio = form.Add<ui::RadioButton>(row.name, parent);
            // Radio buttons take their starting state through InitChecked rather than SetChecked.
            // In the table each radio group carries kChecked on at most one row: RadioButton1,
            // RadioButton14, RadioButton21, RadioButton3 and RadioButton35 in their groups. Panel3
            // has none, so RadioButton11 and RadioButton12 both start unchecked.
            radio.InitChecked(checked);
            return radio;
        }
        case Kind::UpDown:
            return form.Add<ui::UpDown>(row.name, parent);
        case Kind::Button:
            return form.Add<ui::Button>(row.name, parent);
        case Kind::Edit:
            return form.Add<ui::Edit>(row.name, parent);
        case Kind::Memo: {
            auto& memo = form.Add<ui::Memo>(row.name, parent);
            // Appends the lines in array order, bounded by kMemo1LineCount, so the memo starts
            // with the six lines of kMemo1Lines.
            for (std::size_t i = 0; i < design::kMemo1LineCount; ++i) memo.Add(design::kMemo1Lines[i]);
            return memo;
        }
    }
    return form;  // unreachable: every kind is handled above
}

}  // namespace

// Builds the whole main window from kRows in one pass, then binds the typed member pointers, the
// timers, the tray icon and its menu. Rows are processed in table order, and each child's parent
// is fetched with Get(row.parent) when the child is added. So every parent row must come above its
// children, as GroupBox1 comes above GroupBox2, which comes above Button5; a parent moved below
// its child would not yet be there. The member pointers are set only after the loop, when every
// named control exists.
void TForm1::BuildFromDesign() {
    // The window's own geometry and style come first. None of these calls depends on the controls
    // added below.
    SetBounds(312, 162, 1453, 917);
    SetCaption("Form1");
    SetColour(ui::kWhite);
    style.borderless = true;
    style.stayOnTop = true;
    style.noActivate = true;
    placement = ui::Placement::DesktopCenter;

    // Each row is handled in the same order: create, place, caption, hint, hint visibility, font,
    // then colour and visibility. The colour and visibility calls run only for rows with kWhite or
    // kHidden; every other call runs for every row.
    for (const design::DesignRow& row : design::MainWindowDesign()) {
        // Top-level rows name "Form1" as their parent. Every other parent name refers to a row
        // handled earlier in this loop.
        ui::Control& control = AddControl(*this, row, &Get(row.parent));
        // Row coordinates are relative to the parent and pass through unchanged, negative ones
        // included: RadioButton14 sits at top -4 inside GroupBox18, and Button10 at left -5 inside
        // Panel1.
        control.SetBounds(row.left, row.top, row.width, row.height);
        // Every row gets SetCaption, including images, panels and edits whose caption is empty.
        control.SetCaption(row.caption);
        // A picture with a hint in its catalogue row shows that one; the design's hint serves the rest.
        const std::string catalogueHint = services::HintForPicture(row.name);
        // HintForPicture is asked about every row, labels and buttons included, and only a
        // non-empty result counts. Image12, for example, shows its catalogue hint if it has one
        // and "Settings" otherwise. A row with a nullptr design hint and no catalogue hint gets no
        // SetHint call at all.
        if (!catalogueHint.empty())
            control.SetHint(catalogueHint);
        else if (row.hint)
            control.SetHint(row.hint);
        // Hint visibility comes only from kShowHint, whatever the source of the hint text.
        // Image196 has no kShowHint, so even a catalogue hint set above is stored with ShowHint
        // false. Image190 has kShowHint and a nullptr design hint, so any hint it shows must come
        // from its catalogue row.
        control.SetShowHint((row.flags & design::kShowHint) != 0);
        // Called for every row. A Default id hands over the empty-brace value from FontOf.
        control.SetFont(FontOf(row.font));
        // Only GroupBox3, GroupBox5 and Panel1 carry kWhite; every other control gets no SetColour
        // call.
        if (row.flags & design::kWhite) control.SetColour(ui::kWhite);
        // kHidden marks Button2, Button4, GroupBox5, GroupBox6, GroupBox7, Image6 and Label8. Only
        // the marked control gets SetVisible(false); the images inside GroupBox5 to GroupBox7 get
        // no such call of their own.
        if (row.flags & design::kHidden) control.SetVisible(false);
    }

    // The up-down's range is set after the loop, since its row carries none: 10 to 500 in steps of
    // 10 without wrap, which gives (500 - 10) / 10 + 1 = 50 positions. The position is set last,
    // so 100 is checked against the final range, and it matches Label1's design caption "100". One
    // step up gives 110, and at 500 a further step up does not wrap to 10.
    UpDown1 = &Get<ui::UpDown>("UpDown1");
    UpDown1->min = 10;
    UpDown1->max = 500;
    UpDown1->increment = 10;
    UpDown1->wrap = false;
    UpDown1->SetPosition(100);

    // Typed handles for the controls the handlers use, fetched by name once every row exists. Each
    // name appears in kRows with the matching kind: Panel1 is a Panel row and GroupBox3 a GroupBox
    // row. A row that is renamed or given another kind must be changed here too.
    Panel1 = &Get<ui::Panel>("Panel1");
    GroupBox3 = &Get<ui::GroupBox>("GroupBox3");
    Label1 = &Get<ui::Label>("Label1");
    CheckBox1 = &Get<ui::CheckBox>("CheckBox1");
    CheckBox2 = &Get<ui::CheckBox>("CheckBox2");
    CheckBox3 = &Get<ui::CheckBox>("CheckBox3");
    CheckBox4 = &Get<ui::CheckBox>("CheckBox4");
    CheckBox5 = &Get<ui::CheckBox>("CheckBox5");
    RadioButton1 = &Get<ui::RadioButton>("RadioButton1");
    RadioButton2 = &Get<ui::RadioButton>("RadioButton2");
    RadioButton11 = &Get<ui::RadioButton>("RadioButton11");
    RadioButton12 = &Get<ui::RadioButton>("RadioButton12");
    Edit1 = &Get<ui::Edit>("Edit1");
    Edit2 = &Get<ui::Edit>("Edit2");
    Edit3 = &Get<ui::Edit>("Edit3");
    Memo1 = &Get<ui::Memo>("Memo1");

    // Timer1 ticks every 75 ms and is the only timer enabled here. MainRoutine calls
    // Timer1.Realize only after all three forms exist, so its count starts with the message loop
    // rather than now.
    Timer1.SetInterval(75);
    Timer1.SetEnabled(true);
    // The handlers capture this. The timers are members of the form, so they cannot outlive the
    // form whose handlers they call.
    Timer1.OnTimer = [this](ui::Timer& t) { Timer1Timer(t); };
    // Timer2, at 150 ms, starts disabled; nothing in this method enables it.
    Timer2.SetInterval(150);
    Timer2.SetEnabled(false);
    Timer2.OnTimer = [this](ui::Timer& t) { Timer2Timer(t); };
    // The auto-hide timer, at 55 ms, also starts disabled. CheckBox5 (AutoHide) likewise starts
    // unchecked, since its row lacks kChecked.
    Timer_AutoHide.SetInterval(55);
    Timer_AutoHide.SetEnabled(false);
    Timer_AutoHide.OnTimer = [this](ui::Timer& t) { Timer_AutoHideTimer(t); };

    // Each item pairs an id, a caption and a click action. The ids are not in numeric order:
    // Settings calls MenuItem2Click and Exit calls MenuItem3Click, so each action follows its
    // lambda, not its place in the list.
    PopupMenu1.items = {
        {"MenuItem2", "Settings", [this] { MenuItem2Click(); }},
        {"MenuItem4", "Homepage", [this] { MenuItem4Click(); }},
        {"MenuItem1", "About", [this] { MenuItem1Click(); }},
        {"MenuItem3", "Exit", [this] { MenuItem3Click(); }},
    };
    // The tray icon shows the program icon. Its menu is a plain pointer to PopupMenu1, a member of
    // this form, so the pointer stays valid as long as the form does.
    TrayIcon1.iconPicture = artwork::kProgramIcon;
    TrayIcon1.menu = &PopupMenu1;
    // Made visible last, once its picture and menu are in place.
    TrayIcon1.SetVisible(true);
}

}  // namespace selvane

#pragma once
// The tables that bind the main window's handlers to its controls by name, one file of handlers each
// (Form1Options.cpp, Form1Pictures.cpp, Form1Services.cpp, Form1Commands.cpp, Form1Drag.cpp). Binding
// looks every name up with Form::Get, so a name that the design lacks, or has as another kind, stops the
// start-up instead of leaving a control without its handler.
#include <cstddef>

#include "ui/Control.h"

namespace selvane {

class TForm1;
using ClickHandler = void (TForm1::*)(ui::Control& sender);

// A fixed list of control names, for tables whose rows are lists of different lengths.
struct NameList {
    template <std::size_t N>
    constexpr NameList(const char* const (&names)[N]) : first(names), count(N) {}
    const char* const* begin() const { return first; }
    const char* const* end() const { return first + count; }
    const char* const* first;
    std::size_t count;
};

// --- Form1Options.cpp -------------------------------------------------------------------------------

// "Search by Date": each radio button's change handler (RadioButton3Change ... RadioButton26Change)
// stores its text in "Time"; start-up checks the button whose text equals the stored one.
struct DateOption {
    const char* button;
    const char* time;
};
constexpr std::size_t kDateOptionCount = 10;
extern const DateOption kDateOptions[kDateOptionCount];

// The places of Panel1 that show one of two rows, and the button that swaps them.
struct AlternativeRow {
    const char* button;
    ClickHandler click;
    const char* flag;       // integer under SettingsKey
    const char* flagOne;    // the group the flag's value 1 shows
    const char* otherwise;  // the group shown for any other value
    int top;                // the row's place in Panel1
};
constexpr std::size_t kAlternativeRowCount = 2;
extern const AlternativeRow kAlternativeRows[kAlternativeRowCount];

// --- Form1Services.cpp ------------------------------------------------------------------------------

// A radio button of the settings column and the text it adds to the general search.
struct OptionText {
    const char* button;
    const char* text;
};
extern const OptionText kSearchOperators[12];
extern const OptionText kSiteExtensions[5];

// Image23Click, Image24Click, Image25Click, Image26Click, Image29Click, Image30Click: one key each.
extern const char* const kSingleKeyPictures[6];

// --- Form1Pictures.cpp ------------------------------------------------------------------------------

struct HoverShift {
    int dx, dy;
    bool leaveClearsLatch;
};

// The service pictures are the catalogue's (services::CataloguePictures()): pressed, shifted 5 by 5 on
// hover (clearing the latch on leave), hidden by a double click. The exceptions, by name:
extern const char* const kServiceShift6[2];             // shifted 6 by 5
extern const char* const kDraggedCataloguePictures[1];  // dragged (Form1Drag.cpp), not pressed

// The toolbar pictures that share their press, release and hover handlers.
struct PictureFamily {
    NameList pictures;
    bool press;  // latch, button selector, and a right press that runs the click action at once
    HoverShift hover;
};
extern const PictureFamily kToolbarFamilies[2];

// The window's own pictures that swap to a larger image from the store panel while hovered.
struct HoverSwap {
    const char* picture;
    const char* hoverImage;
    const char* normalImage;  // holds the picture's design image
    int grow;
};
extern const HoverSwap kHoverSwaps[3];

// --- Form1Commands.cpp ------------------------------------------------------------------------------

struct CommandClick {
    const char* control;
    ClickHandler handler;
};
extern const CommandClick kCommandClicks[4];

// --- Form1Drag.cpp ----------------------------------------------------------------------------------

struct IconSizeToggle;

// Every drag control: its handlers' names (some controls share another control's) and its toggle.
struct DragControl {
    const char* control;
    const char* handlers;          // <handlers>MouseDown, <handlers>MouseMove, <handlers>DblClick
    const IconSizeToggle* toggle;  // none: no double-click handler
};
extern const DragControl kDragControls[10];

}  // namespace selvane

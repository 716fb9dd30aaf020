#pragma once
// The main window's design as data: one row per control, in design order (a later sibling lies above an
// earlier one). TForm1::BuildFromDesign creates the control tree from these rows.
#include <cstddef>
#include <string>

namespace selvane::design {

enum class Kind { Panel, GroupBox, Image, Label, CheckBox, RadioButton, UpDown, Button, Edit, Memo };

enum class FontId { Default, Arial19, Arial16, Arial13, Arial12, Arial11, SmallFonts9 };

// Initial state of a row; combine with |.
enum Flag : unsigned {
    kHidden = 1u << 0,
    kChecked = 1u << 1,
    kShowHint = 1u << 2,
    kWhite = 1u << 3,
    kBorder = 1u << 4,   // panels: single-line border, width 1, no bevel
    kStretch = 1u << 5,  // pictures: drawing mode
    kCenter = 1u << 6,
    kAutoSize = 1u << 7,
    kTransparent = 1u << 8,
};

struct DesignRow {
    const char* name;
    Kind kind;
    const char* parent;  // "Form1" for the window itself
    int left, top, width, height;
    const char* caption;  // "\r\n" is a line break
    const char* hint;     // nullptr: none; a catalogue picture shows its row's hint instead
    FontId font;
    unsigned flags;
};

struct DesignTable {
    const DesignRow* rows;
    std::size_t size;
    const DesignRow* begin() const { return rows; }
    const DesignRow* end() const { return rows + size; }
};

DesignTable MainWindowDesign();
const DesignRow* FindDesignRow(const std::string& name);

// The hint shared by the drag pictures and labels.
extern const char kDragHint[];

// The design text of Memo1.
extern const char* const kMemo1Lines[];
extern const std::size_t kMemo1LineCount;

}  // namespace selvane::design

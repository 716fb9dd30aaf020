#include "ui/win32/FormPainter.h"

#include <algorithm>

#include "platform/win32/Handles.h"
#include "platform/win32/Utf.h"
#include "ui/Controls.h"
#include "ui/win32/ArtPainter.h"

namespace selvane::ui::win32 {
namespace {

using platform::win32::SavedDcState;
using platform::win32::SelectedObject;
using platform::win32::UniqueHbrush;
using platform::win32::UniqueHpen;
using platform::win32::Widen;

// Fixed colours for the drawn controls, independent of the system colour scheme.
constexpr COLORREF kText = RGB(0, 0, 0);
constexpr COLORREF kFrame = RGB(160, 160, 160);
constexpr COLORREF kBoxBorder = RGB(112, 112, 112);
constexpr COLORREF kButtonFace = RGB(225, 225, 225);
constexpr COLORREF kButtonBorder = RGB(173, 173, 173);
constexpr COLORREF kMark = RGB(32, 32, 32);
constexpr int kBoxSize = 13;

// Colour holds red in bits 16 to 23 and blue in bits 0 to 7, whereas COLORREF is the reverse:
// 0x336699 becomes RGB(0x33, 0x66, 0x99).
COLORREF ToColorRef(Colour c) {
    return RGB((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

// Each call creates a brush and deletes it on return, so no GDI object outlives the paint.
void Fill(HDC dc, const RECT& r, COLORREF colour) {
    UniqueHbrush brush(CreateSolidBrush(colour));
    FillRect(dc, &r, brush.Get());
}

void Frame(HDC dc, const RECT& r, COLORREF colour) {
    UniqueHbrush brush(CreateSolidBrush(colour));
    FrameRect(dc, &r, brush.Get());
}

// Paints a form's control tree with GDI. PaintForm starts at the form, using the system
// button-face colour as the background. Tree recurses through the visible children, saving DC
// state and clipping to each control's rectangle, and passes down a background that any coloured
// control replaces with its own. Self dispatches on the control's kind to helpers that draw fills,
// frames, marks, arrows and text with fonts from the shared cache.
struct Painter {
    HDC dc;
    FontCache& fonts;

    void Text(const Control& c, const std::string& text, RECT r, UINT format) {
        SelectedObject font(dc, fonts.Get(c.EffectiveFont()));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, kText);
        std::wstring wide = Widen(text);
        // DT_NOPREFIX shows an ampersand literally instead of underlining the next letter.
        DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &r, format | DT_NOPREFIX);
    }

    // A check box's square or a radio button's circle, vertically centred at the left, caption beside it.
    void Toggle(const Control& c, const RECT& r, bool checked, bool round) {
        // In a control 21 pixels high the box starts 4 pixels down, since (21 - 13) / 2 = 4, and
        // it sits one pixel in from the left edge.
        int top = r.top + (r.bottom - r.top - kBoxSize) / 2;
        RECT box{r.left + 1, top, r.left + 1 + kBoxSize, top + kBoxSize};
        UniqueHpen border(CreatePen(PS_SOLID, 1, kBoxBorder));
        UniqueHbrush white(CreateSolidBrush(RGB(255, 255, 255)));
        if (round) {
            SelectedObject pen(dc, border.Get());
            SelectedObject brush(dc, white.Get());
            Ellipse(dc, box.left, box.top, box.right, box.bottom);
            if (checked) {
                UniqueHbrush dot(CreateSolidBrush(kMark));
                SelectedObject dotBrush(dc, dot.Get());
                SelectedObject noPen(dc, GetStockObject(NULL_PEN));
                // The dot is inset 3 pixels at the top left and 2 at the bottom right, so it is
                // drawn without an outline inside the 13-pixel circle.
                Ellipse(dc, box.left + 3, box.top + 3, box.right - 2, box.bottom - 2);
            }
        } else {
            Fill(dc, box, RGB(255, 255, 255));
            Frame(dc, box, kBoxBorder);
            if (checked) {
                UniqueHpen mark(CreatePen(PS_SOLID, 2, kMark));
                SelectedObject pen(dc, mark.Get());
                // The tick is three points drawn with a 2-pixel pen, running down to the middle
                // and then up to the right.
                POINT tick[] = {
                    {box.left + 3, box.top + 6}, {box.left + 5, box.top + 9}, {box.left + 10, box.top + 3}};
                Polyline(dc, tick, 3);
            }
        }
        RECT caption{box.right + 4, r.top, r.right, r.bottom};
        Text(c, c.Caption(), caption, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }

    void Arrow(const RECT& r, bool up) {
        // d is a quarter of the shorter side and at least 2. For a half-button 10 pixels high, d =
        // 2, so the up arrow's base lies at cy + 1 and its tip at cy - 2.
        int cx = static_cast<int>((r.left + r.right) / 2), cy = static_cast<int>((r.top + r.bottom) / 2);
        int d = std::max<int>(2, std::min(r.right - r.left, r.bottom - r.top) / 4);
        POINT tri[3];
        if (up) {
            tri[0] = {cx - d, cy + d / 2};
            tri[1] = {cx + d, cy + d / 2};
            tri[2] = {cx, cy - d / 2 - 1};
        } else {
            tri[0] = {cx - d, cy - d / 2};
            tri[1] = {cx + d, cy - d / 2};
            tri[2] = {cx, cy + d / 2 + 1};
        }
        UniqueHbrush brush(CreateSolidBrush(kMark));
        SelectedObject b(dc, brush.Get());
        SelectedObject p(dc, GetStockObject(NULL_PEN));
        Polygon(dc, tri, 3);
    }

    void ButtonFace(const RECT& r) {
        Fill(dc, r, kButtonFace);
        Frame(dc, r, kButtonBorder);
    }

    void GroupFrame(const Control& c, const RECT& r, COLORREF back) {
        SelectedObject font(dc, fonts.Get(c.EffectiveFont()));
        SIZE extent{};
        std::wstring caption = Widen(c.Caption());
        // An empty caption is measured as "X", so the etched line still sits half a text height
        // down.
        GetTextExtentPoint32W(dc, caption.empty() ? L"X" : caption.c_str(),
                              caption.empty() ? 1 : static_cast<int>(caption.size()), &extent);
        // The frame's top goes halfway down the caption, so the line runs through the caption's
        // middle.
        RECT frame{r.left, r.top + extent.cy / 2, r.right, r.bottom};
        DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
        if (caption.empty()) return;
        // The label strip, 8 pixels in and 4 pixels wider than the text, is filled with the
        // background to hide the etched line behind the caption.
        RECT label{r.left + 8, r.top, r.left + 8 + extent.cx + 4, r.top + extent.cy};
        Fill(dc, label, back);
        label.left += 2;
        Text(c, c.Caption(), label, DT_LEFT | DT_TOP | DT_SINGLELINE);
    }

    void Field(const Control& c, const RECT& r, const std::string& text, bool multiline) {
        Fill(dc, r, RGB(255, 255, 255));
        RECT edge = r;
        DrawEdge(dc, &edge, EDGE_SUNKEN, BF_RECT);
        // The text is inset 4 pixels horizontally and 3 vertically, inside the sunken edge. A
        // multiline field wraps words from the top, and a single-line field is centred vertically.
        RECT inner{r.left + 4, r.top + 3, r.right - 4, r.bottom - 3};
        Text(c, text, inner,
             multiline ? DT_LEFT | DT_TOP | DT_WORDBREAK : DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }

    // The casts assume that Kind() names the control's real class.
    void Self(Control& c, const RECT& r, COLORREF back) {
        switch (c.Kind()) {
            case ControlKind::Form:
                Fill(dc, r, back);
                break;
            case ControlKind::Panel:
                // A panel or group box fills only when it has its own colour. Otherwise the
                // parent's painted area shows through.
                if (c.GetColour() != kDefaultColour) Fill(dc, r, back);
                if (static_cast<Panel&>(c).border) Frame(dc, r, RGB(0, 0, 0));
                break;
            case ControlKind::GroupBox:
                if (c.GetColour() != kDefaultColour) Fill(dc, r, back);
                GroupFrame(c, r, back);
                break;
            case ControlKind::Image: {
                const std::string& picture = static_cast<Image&>(c).Picture();
                if (!picture.empty()) PaintArtwork(dc, r, picture);
                break;
            }
            case ControlKind::Label:
                Text(c, c.Caption(), r, DT_LEFT | DT_TOP);
                break;
            case ControlKind::CheckBox:
                Toggle(c, r, static_cast<CheckBox&>(c).Checked(), false);
                break;
            case ControlKind::RadioButton:
                Toggle(c, r, static_cast<RadioButton&>(c).Checked(), true);
                break;
            case ControlKind::UpDown: {
                int mid = (r.top + r.bottom) / 2;
                RECT up{r.left, r.top, r.right, mid}, down{r.left, mid, r.right, r.bottom};
                ButtonFace(up);
                ButtonFace(down);
                Arrow(up, true);
                Arrow(down, false);
                break;
            }
            case ControlKind::Button:
                ButtonFace(r);
                Text(c, c.Caption(), r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
                break;
            case ControlKind::Edit:
                Field(c, r, c.Caption(), false);
                break;
            case ControlKind::Memo: {
                std::string text;
                // Every line, including the last, ends with CRLF before the field draws the text.
                for (const auto& line : static_cast<Memo&>(c).Lines()) text += line + "\r\n";
                Field(c, r, text, true);
                break;
            }
        }
    }

    // origin: the control's top-left corner in form coordinates; back: the colour it stands on.
    void Tree(Control& c, Point origin, COLORREF back) {
        // Restoring the DC after each subtree keeps one sibling's clip from narrowing the next.
        // Intersecting with the clip already in force keeps children inside their parent.
        SavedDcState saved(dc);
        IntersectClipRect(dc, origin.x, origin.y, origin.x + c.Width(), origin.y + c.Height());
        // Each colour set on a control becomes the background for it and for its whole subtree.
        if (c.GetColour() != kDefaultColour) back = ToColorRef(c.GetColour());
        RECT r{origin.x, origin.y, origin.x + c.Width(), origin.y + c.Height()};
        Self(c, r, back);
        // Child positions are relative to the parent's client offset. With an origin of (10,20),
        // an offset of (2,15) and a child at (5,4), the child is drawn at (17,39).
        Point inner = c.ClientOffset();
        // Children are painted in list order, so later ones cover earlier ones where they overlap.
        for (Control* child : c.Children())
            if (child->Visible())
                Tree(*child, {origin.x + inner.x + child->Left(), origin.y + inner.y + child->Top()}, back);
    }
};

}  // namespace

void PaintForm(HDC dc, Form& form, FontCache& fonts) {
    Painter painter{dc, fonts};
    // A form without its own colour is filled with the system button-face colour.
    COLORREF back = GetSysColor(COLOR_BTNFACE);
    painter.Tree(form, {0, 0}, back);
}

}  // namespace selvane::ui::win32

// Painting of the windowless controls into a memory bitmap: colours, clipping to the parent, paint order,
// and the group box's children painted where the mouse finds them.
#include <gtest/gtest.h>
#include <windows.h>

#include "platform/win32/Handles.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/win32/FormPainter.h"

namespace selvane::ui::win32 {
namespace {

using platform::win32::SelectedObject;
using platform::win32::UniqueHbitmap;
using platform::win32::UniqueMemoryDc;

constexpr Colour kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00FF00;

// Paints the form into a bitmap of its size and answers colours of its pixels.
class Canvas {
  public:
    // The whole form is painted once, here; At only reads the finished pixels.
    explicit Canvas(Form& form) : dc_(CreateCompatibleDC(nullptr)) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = form.Width();
        info.bmiHeader.biHeight = -form.Height();  // top-down
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        bitmap_.Reset(CreateDIBSection(dc_.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        // The selection ends with the constructor, but the bits stay valid because bitmap_ lives
        // as long as the Canvas.
        SelectedObject selected(dc_.Get(), bitmap_.Get());
        FontCache fonts;
        PaintForm(dc_.Get(), form, fonts);
        GdiFlush();
        pixels_ = static_cast<const DWORD*>(bits);
        width_ = form.Width();
    }
    // No bounds check: x and y must lie within the form's width and height.
    Colour At(int x, int y) const { return pixels_[y * width_ + x] & 0xFFFFFF; }

  private:
    UniqueMemoryDc dc_;
    UniqueHbitmap bitmap_;
    const DWORD* pixels_ = nullptr;
    int width_ = 0;
};

TEST(FormPainter, ChildrenPaintInOrderClippedToTheirParentAndHiddenOnesNot) {
    Form form("F");
    form.SetBounds(0, 0, 200, 100);
    form.SetColour(kWhite);
    Panel& outer = form.Add<Panel>("Outer", nullptr);
    outer.SetBounds(10, 10, 50, 50);
    outer.SetColour(kRed);
    Panel& inner = form.Add<Panel>("Inner", &outer);
    // In form coordinates Inner covers 50 to 150, but Outer ends at 60, so (55, 55) is blue and
    // (65, 65) stays white.
    inner.SetBounds(40, 40, 100, 100);  // reaches beyond its parent
    inner.SetColour(kBlue);
    Panel& later = form.Add<Panel>("Later", nullptr);
    // Later covers 30..70 by 10..20 and overlaps Outer there, so (35, 15) shows the control added
    // last.
    later.SetBounds(30, 10, 40, 10);  // above Outer, which comes earlier
    later.SetColour(kGreen);
    Panel& hidden = form.Add<Panel>("Hidden", nullptr);
    hidden.SetBounds(100, 50, 20, 20);
    hidden.SetColour(kRed);
    // Its area 100..120 by 50..70 stays white at (110, 60).
    hidden.SetVisible(false);

    Canvas canvas(form);
    EXPECT_EQ(canvas.At(5, 5), kWhite);
    EXPECT_EQ(canvas.At(15, 30), kRed);
    EXPECT_EQ(canvas.At(55, 55), kBlue);
    EXPECT_EQ(canvas.At(65, 65), kWhite) << "the child is cut off at its parent's edge";
    EXPECT_EQ(canvas.At(35, 15), kGreen);
    EXPECT_EQ(canvas.At(110, 60), kWhite);
}

TEST(FormPainter, AGroupBoxsChildIsPaintedWhereTheMouseFindsIt) {
    Form form("F");
    form.SetBounds(0, 0, 200, 120);
    form.SetColour(kWhite);
    form.Show();
    GroupBox& group = form.Add<GroupBox>("Group", nullptr);
    group.SetBounds(10, 10, 150, 100);
    group.SetCaption("Caption");
    group.SetFont({"Arial", 16, true});
    Panel& child = form.Add<Panel>("Child", &group);
    // The group moves its children down by more than the offset given here, so painting must use
    // the same FormOrigin as hit testing.
    child.SetBounds(5, 1, 20, 20);
    child.SetColour(kBlue);

    Point origin = child.FormOrigin();
    ASSERT_EQ(form.Mouse().HitTest({origin.x + 1, origin.y + 1}), &child);
    Canvas canvas(form);
    EXPECT_EQ(canvas.At(origin.x + 1, origin.y + 1), kBlue);
    // The opposite corner of the 20 by 20 child, so the whole child is painted at that origin.
    EXPECT_EQ(canvas.At(origin.x + 18, origin.y + 18), kBlue);
    EXPECT_GT(origin.y, 10 + 1) << "below the caption band";
}

}  // namespace
}  // namespace selvane::ui::win32

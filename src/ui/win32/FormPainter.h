#pragma once
#include <windows.h>

#include "ui/Form.h"
#include "ui/win32/Fonts.h"

namespace selvane::ui::win32 {

// Paints a form and its windowless controls into dc (client coordinates), children clipped to their
// parent and in paint order.
void PaintForm(HDC dc, Form& form, FontCache& fonts);

}  // namespace selvane::ui::win32

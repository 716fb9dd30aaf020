#pragma once
#include <windows.h>

#include <map>
#include <string>
#include <tuple>

#include "platform/win32/Handles.h"
#include "ui/Types.h"

namespace selvane::ui::win32 {

// The installed face that stands in for a face of the design: the face itself when present, else a
// metric-compatible one (Arial -> Liberation Sans or Arimo, as Wine and Linux desktops carry them).
std::wstring ResolveFace(const std::string& face);

// One HFONT per (face, height, bold), created on first use and kept for the run.
class FontCache {
  public:
    HFONT Get(const Font& font);

  private:
    std::map<std::tuple<std::string, int, bool>, platform::win32::UniqueHfont> fonts_;
};

}  // namespace selvane::ui::win32

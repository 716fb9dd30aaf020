#pragma once
// The real Win32 backing with its error box replaced by a record, so that no modal box blocks a test.
#include <string>
#include <vector>

#include "ui/win32/Win32Backing.h"

namespace selvane::ui::win32 {

class RecordingBacking : public Win32Backing {
  public:
    void ShowErrorBox(const std::string& message) override { errors.push_back(message); }
    std::vector<std::string> errors;
};

}  // namespace selvane::ui::win32

#include "ui/headless/HeadlessBacking.h"

namespace selvane::ui {
namespace {
HeadlessBacking& DefaultBacking() {
    static HeadlessBacking backing;
    return backing;
}
Backing* current = nullptr;
}  // namespace

Backing& CurrentBacking() { return current ? *current : DefaultBacking(); }
void SetBacking(Backing* backing) { current = backing; }
void ReportError(const std::string& message) { CurrentBacking().ShowErrorBox(message); }

}  // namespace selvane::ui

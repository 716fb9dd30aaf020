#include <exception>
#include <stdexcept>

#include "ui/Backing.h"

namespace selvane::ui {
namespace {
Backing* current = nullptr;
}  // namespace

Backing& CurrentBacking() {
    if (!current) throw std::logic_error("no widget backing is installed");
    return *current;
}
void SetBacking(Backing* backing) {
    current = backing;
}
void UninstallBacking(const Backing* backing) {
    if (current == backing) current = nullptr;
}
void ReportError(const std::string& message) {
    CurrentBacking().ShowErrorBox(message);
}

void ReportCurrentException() noexcept {
    try {
        try {
            throw;
        } catch (const std::exception& e) {
            ReportError(e.what());
        } catch (...) {
            ReportError("Unknown error.");
        }
    } catch (...) {
        // Reporting failed as well (no backing, no memory): nothing is left to tell.
    }
}

}  // namespace selvane::ui

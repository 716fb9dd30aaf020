// The cost of the main window's two sampling ticks, for scripts/measure: runs the real tick handlers
// against the real system (key names, key state, pointer) many times and prints the time per tick.
// Nothing is pressed meanwhile, so this is the cost at rest. Output, one line per tick:
//   <timer> <microseconds per tick, median of the batches> <microseconds of the first tick>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "handoff/Desktop.h"
#include "platform/win32/Win32Registry.h"
#include "platform/win32/Win32System.h"
#include "shell/TForm1.h"
#include "ui/headless/HeadlessBacking.h"

namespace {

// The ticks at rest reach no hand-off.
struct NoDesktop : selvane::handoff::Desktop {
    void SendKeys(const std::string&) override {}
    void Pause(int) override {}
    std::optional<std::string> ClipboardText() override { return {}; }
    bool SetClipboardText(const std::string&) override { return true; }
    std::unique_ptr<selvane::handoff::ClipboardSnapshot> SaveClipboard() override { return nullptr; }
    bool RestoreClipboard(const selvane::handoff::ClipboardSnapshot&) override { return true; }
    void ShellOpen(const std::string&) override {}
    void SetOwnerWindow(void*) override {}
    std::string ForegroundWindowTitle() override { return {}; }
    selvane::handoff::ShellKind Shell() override { return selvane::handoff::ShellKind::Wine; }
};

double Seconds() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Batches of ticks, each batch at least 50 ms long, for about a second in all.
void Measure(const char* name, const std::function<void()>& tick) {
    double start = Seconds();
    tick();
    const double first = Seconds() - start;
    std::vector<double> perTick;
    const double end = Seconds() + 1.0;
    while (Seconds() < end || perTick.size() < 5) {
        int n = 0;
        double batchStart = Seconds(), elapsed = 0;
        do {
            tick();
            ++n;
            elapsed = Seconds() - batchStart;
        } while (elapsed < 0.05);
        perTick.push_back(elapsed / n);
    }
    std::sort(perTick.begin(), perTick.end());
    std::printf("%s %.2f %.2f\n", name, perTick[perTick.size() / 2] * 1e6, first * 1e6);
    std::fflush(stdout);
}

}  // namespace

int wmain() {
    using namespace selvane;
    platform::win32::Win32System system;
    platform::SetSystem(&system);
    platform::win32::Win32Registry registry;
    platform::SetRegistry(&registry);
    ui::HeadlessBacking backing;
    ui::SetBacking(&backing);
    NoDesktop desktop;
    // Not created from its design: without the "AutoHide" box the trigger watches all of its keys, the
    // dearest tick.
    TForm1 form(desktop);
    Measure("Timer2", [&] { form.Timer2Timer(form.Timer2); });
    Measure("Timer_AutoHide", [&] { form.Timer_AutoHideTimer(form.Timer_AutoHide); });
    ui::SetBacking(nullptr);
    return backing.quitRequested ? 1 : 0;  // Esc held down would have spoilt the figures
}

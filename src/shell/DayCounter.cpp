#include "shell/DayCounter.h"

#include <cstdint>
#include <cstdio>

#include "shell/SettingsStore.h"

namespace selvane {
namespace {
// count + (day - previous) in 32-bit two's complement, as the stored double word wraps: a value edited
// by hand must not make the arithmetic undefined.
int AddWrapping(int count, int day, int previous) {
    const std::uint32_t sum = static_cast<std::uint32_t>(count) + static_cast<std::uint32_t>(day) -
                              static_cast<std::uint32_t>(previous);
    return static_cast<int>(sum);
}
}  // namespace

std::string DateStamp(const platform::Date& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d%02d%02d", date.year % 100, date.month, date.day);
    return text;
}

std::string UpdateDayCounter(const platform::Date& today) {
    const std::string stamp = DateStamp(today);
    if (RegReadString(kProductKey, "date") == stamp) return stamp;
    RegWriteString(kProductKey, "date", stamp);
    // A day number that fell (a new month) or a missing "dateday" (99999) adds nothing.
    const int previousDay = RegReadInteger(kProductKey, "dateday");
    if (previousDay < today.day)
        RegWriteInteger(kProductKey, "datecount",
                        AddWrapping(RegReadInteger(kProductKey, "datecount"), today.day, previousDay));
    RegWriteInteger(kProductKey, "dateday", today.day);
    // Also a missing counter (99999) starts again from 1.
    if (RegReadInteger(kProductKey, "datecount") > 33) RegWriteInteger(kProductKey, "datecount", 1);
    return stamp;
}

bool ResetDayCounterWhenDue() {
    if (RegReadInteger(kProductKey, "datecount") <= 30) return false;
    // A counter that cannot be stored (read as 99999 at every start) would open the page at every start.
    return RegWriteInteger(kProductKey, "datecount", 1);
}

}  // namespace selvane

#pragma once
// The day counter under ProductKey ("date", "dateday", "datecount"): it rises by the days of the month
// gone by between starts on different dates, and a start that finds it above 30 opens the periodic page.
#include <string>

#include "platform/System.h"

namespace selvane {

// "yymmdd".
std::string DateStamp(const platform::Date& date);

// Counts today's start, at most once per calendar date; returns today's stamp (TodayStamp).
std::string UpdateDayCounter(const platform::Date& today);

// A counter above 30 is reset to 1; true when that happened, i.e. the periodic page is due (not when the
// reset could not be stored).
bool ResetDayCounterWhenDue();

}  // namespace selvane

#pragma once
// The stored time range ("Time") in the date terms of the engines that have their own.
#include <string>

#include "services/ServiceEntry.h"

namespace selvane::services {

// The text a DateMappedQuery row appends after the selection: "all" gives nothing, a value with a row
// gives the engine's parameter, any other value (a failed read's "99999" too) is appended unchanged.
std::string DateFilter(DateEngine engine, const std::string& storedTime);

}  // namespace selvane::services

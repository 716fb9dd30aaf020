#pragma once
// The generic click actions of the service pictures, run over their constant rows.
#include <string>

#include "handoff/ActionHost.h"
#include "handoff/Desktop.h"
#include "services/CountryEntry.h"
#include "services/ServiceEntry.h"

namespace selvane::services {

// Base address + template + selection + suffix (or, for DateMappedQuery, the date filter given), the
// selection escaped once more for each address of the template that it stands inside (NestedAddresses).
// For the two paste kinds, whose page opens without text, the selection is left out.
std::string EntryAddress(const ServiceEntry& entry, const std::string& selection,
                         const std::string& dateFilter = "");

// Two-button pictures: the left button runs the row's own hand-off, the right one the general search
// with the row's language tail. Neither checked (no picture pressed yet): nothing.
void ServiceClickAction(const ServiceEntry& entry, handoff::Desktop& desktop, handoff::ActionHost& host);

// One-click pictures: their own hand-off, with their own pauses, whichever button started it.
void OneClickAction(const ServiceEntry& entry, handoff::Desktop& desktop, handoff::ActionHost& host);

// Country pictures: search or translate by the mode and the mouse button.
void CountryClickAction(const CountryEntry& entry, handoff::Desktop& desktop, handoff::ActionHost& host);

}  // namespace selvane::services

#pragma once
// Lookup over every picture's catalogue row, and the one entry point the main window binds to each
// service picture's click.
#include <string>
#include <vector>

#include "handoff/ActionHost.h"
#include "handoff/Desktop.h"
#include "services/ServiceEntry.h"

namespace selvane::services {

const ServiceEntry* FindServiceEntry(const std::string& picture);
std::vector<const ServiceEntry*> AllServiceEntries();

// The hint of a service or country picture ("" when it has none or is not one).
std::string HintForPicture(const std::string& picture);

// Whether the picture has a click action of the catalogue (service, country or Image167).
bool HasClickAction(const std::string& picture);

// The click action of a service, country or translation picture (Image2Click ... Image197Click).
void RunPictureClick(const std::string& picture, handoff::Desktop& desktop, handoff::ActionHost& host);

}  // namespace selvane::services

#pragma once
// Lookup over every picture's catalogue row, and the one entry point the main window binds to each
// service picture's click. A picture is defined by its row alone: the country rows
// (groups/GoogleSearchRow.cpp), the group tables (groups/*.cpp) and the translation sets
// (TranslationSets.cpp); the main window derives its press, hover, double click, click and hint from
// CataloguePictures().
#include <string>
#include <vector>

#include "handoff/ActionHost.h"
#include "handoff/Desktop.h"
#include "services/ServiceEntry.h"

namespace selvane::services {

const ServiceEntry* FindServiceEntry(const std::string& picture);
std::vector<const ServiceEntry*> AllServiceEntries();

// Every picture that has a catalogue row: the country pictures, then the service rows.
std::vector<const char*> CataloguePictures();

// The hint of a service or country picture ("" when it has none or is not one).
std::string HintForPicture(const std::string& picture);

// The click action of a service, country or translation picture (Image2Click ... Image197Click).
void RunPictureClick(const std::string& picture, handoff::Desktop& desktop, handoff::ActionHost& host);

}  // namespace selvane::services

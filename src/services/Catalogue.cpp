/*
 * Looks pictures up across the group tables in a fixed order and sends a picture's click to the
 * country, one-click or ordinary service action. Each lookup calls every table function and scans
 * its rows in turn, so the first row with a matching picture wins. Country rows are searched
 * before the service rows wherever both are consulted.
 */
#include "services/Catalogue.h"

#include "services/ClickActions.h"
#include "services/CountryEntry.h"
#include "services/groups/Groups.h"

namespace selvane::services {
namespace {

// The order of this list is the order of AllServiceEntries and of the service part of
// CataloguePictures.
constexpr EntryTable (*kGroupTables[])() = {
    SearchEngineRows, VideoSearchRows, MetaSearchRows,  EncyclopediaRows, SocialMediaRows,
    SoftwareRows,     MixSearchRows,   ImageSearchRows, TranslationRows,
};

}  // namespace

const ServiceEntry* FindServiceEntry(const std::string& picture) {
    for (auto table : kGroupTables)
        for (const auto& entry : table())
            if (picture == entry.picture) return &entry;
    return nullptr;
}

std::vector<const ServiceEntry*> AllServiceEntries() {
    std::vector<const ServiceEntry*> all;
    for (auto table : kGroupTables)
        for (const auto& entry : table()) all.push_back(&entry);
    return all;
}

std::vector<const char*> CataloguePictures() {
    std::vector<const char*> all;
    for (const CountryEntry& country : kCountryEntries) all.push_back(country.picture);
    for (const ServiceEntry* entry : AllServiceEntries()) all.push_back(entry->picture);
    return all;
}

std::string HintForPicture(const std::string& picture) {
    if (const CountryEntry* country = FindCountryEntry(picture)) return CountryHint(*country);
    const ServiceEntry* entry = FindServiceEntry(picture);
    // A row without a hint gives "" rather than a null string.
    return entry && entry->hint ? entry->hint : "";
}

void RunPictureClick(const std::string& picture, handoff::Desktop& desktop, handoff::ActionHost& host) {
    if (const CountryEntry* country = FindCountryEntry(picture))
        return CountryClickAction(*country, desktop, host);
    const ServiceEntry* entry = FindServiceEntry(picture);
    // A picture with no row does nothing.
    if (!entry) return;
    if (entry->oneClick)
        OneClickAction(*entry, desktop, host);
    else
        ServiceClickAction(*entry, desktop, host);
}

}  // namespace selvane::services

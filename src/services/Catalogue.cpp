#include "services/Catalogue.h"

namespace selvane::services {

const ServiceEntry* FindServiceEntry(const std::string&) { return nullptr; }
std::vector<const ServiceEntry*> AllServiceEntries() { return {}; }
std::string HintForPicture(const std::string&) { return ""; }
bool HasClickAction(const std::string&) { return false; }
void RunPictureClick(const std::string&, handoff::Desktop&, handoff::ActionHost&) {}

}  // namespace selvane::services

// The implementations in use, installed by the program's entry (or a test) before anything asks.
#include <stdexcept>

#include "platform/Registry.h"
#include "platform/System.h"

namespace selvane::platform {
namespace {
Registry* registry = nullptr;
System* system = nullptr;

template <class T>
T& Installed(T* service, const char* what) {
    if (!service) throw std::logic_error(std::string("no ") + what + " is installed");
    return *service;
}
}  // namespace

Registry& CurrentRegistry() {
    return Installed(registry, "registry");
}
void SetRegistry(Registry* r) {
    registry = r;
}
System& CurrentSystem() {
    return Installed(system, "system");
}
void SetSystem(System* s) {
    system = s;
}

}  // namespace selvane::platform

#include "platform/Registry.h"
#include "platform/System.h"

namespace selvane::platform {
namespace {
Registry* registry = nullptr;
System* system = nullptr;
}  // namespace

Registry& CurrentRegistry() { return *registry; }
void SetRegistry(Registry* r) { registry = r; }
System& CurrentSystem() { return *system; }
void SetSystem(System* s) { system = s; }

}  // namespace selvane::platform

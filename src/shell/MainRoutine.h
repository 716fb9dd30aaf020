#pragma once
#include "handoff/Desktop.h"

namespace selvane {

// The program: creates the main window, the About window and the icon window in this order and runs the
// message loop until the main window closes. The platform (registry, system, widget backing) is installed
// by the caller.
int MainRoutine(handoff::Desktop& desktop);

}  // namespace selvane

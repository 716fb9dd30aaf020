#pragma once
// Names the application in front from its window title and tells recognised browsers apart.
#include <string>

#include "handoff/ActionHost.h"
#include "handoff/Desktop.h"

namespace selvane::handoff {

// The application part of the last title that had a hyphen; empty at start.
std::string& ForegroundAppName();

// The title check of every click action (the main window's Button2Click): refreshes ForegroundAppName,
// applies the second-browser option and writes the three diagnostic lines.
void TitleCheck(Desktop& desktop, ActionHost& host);

bool IsRecognisedBrowser();

}  // namespace selvane::handoff

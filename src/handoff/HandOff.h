#pragma once
// The hand-off primitives shared by every click action: copy the selection, and hand an address to the
// browser by the shell or by keystrokes into a recognised browser in front.
#include <string>

#include "handoff/ActionHost.h"
#include "handoff/Desktop.h"

namespace selvane::handoff {

enum class HandOffPath { Shell, Keystroke };

// The path for the current ForegroundAppName: keystrokes into a recognised browser, else the shell.
HandOffPath ChoosePath();

// "^c", the first pause; on the keystroke path "^t" (In New Tab checked now) or "^l" and the second
// pause; then the clipboard text.
std::string CaptureSelection(Desktop& desktop, ActionHost& host, HandOffPath path, int firstPause,
                             int secondPause = 0);

// The address goes into the browser's command line, where a double quote or a control character of the
// selection would end the argument and start new ones: those bytes become %XX; everything else stays.
std::string ShellSafeAddress(const std::string& address);

// Opens the address, made safe as above, with the shell.
void ShellPath(Desktop& desktop, const std::string& address);

// Address on the clipboard, pause a, "^v", pause b, "{enter}", pause c (none when 0), selection back.
void KeystrokePath(Desktop& desktop, const std::string& address, const std::string& selection, int a, int b,
                   int c);

}  // namespace selvane::handoff

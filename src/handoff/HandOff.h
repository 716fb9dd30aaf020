#pragma once
// The hand-off primitives shared by every click action: copy the selection, and hand an address to the
// browser by the shell or by keystrokes into a recognised browser in front.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "handoff/ActionHost.h"
#include "handoff/Desktop.h"

namespace selvane::handoff {

enum class HandOffPath { Shell, Keystroke };

// The path for the current ForegroundAppName: keystrokes into a recognised browser, else the shell.
HandOffPath ChoosePath();

// "^c", the first pause; on the keystroke path "^t" (In New Tab checked now) or "^l" and the second
// pause; then the clipboard text. Nothing when the clipboard could not be read: the hand-off stops there,
// as an empty selection would send the service nothing the user chose.
std::optional<std::string> CaptureSelection(Desktop& desktop, ActionHost& host, HandOffPath path,
                                            int firstPause, int secondPause = 0);

// The selection as an address carries it, the same on both paths: "%", "&", "#", "+", "?", "\", the double
// quote and the control characters, which a service would read as the address's own delimiters, escapes or
// spaces (or the shell's command line as the end of the argument), become %XX (the UTF-8 byte, upper-case
// hex); the blank and every other character stay as selected. With nesting n the selection stands in an
// address that is the parameter of n outer ones, each of which decodes it once before the inner service
// reads it: every "%" of the escapes is written n more times ("%" becomes "%25", then "%2525").
std::string EscapeSelection(const std::string& selection, int nesting = 0);

// The address of an action built around a selection as read (the builder escapes it); what stands before
// and after the selection does not depend on it.
using AddressAround = std::function<std::string(const std::string& selection)>;

// The longest address, in UTF-16 units, that the shell hands to the browser whole, by the shell that runs
// the program. Windows: INTERNET_MAX_URL_LENGTH, 2,084 with the terminating zero. Wine: its shell writes
// the browser's command line, the handler's command with the address in place of "%1", into 1,024 units
// and reads no command longer than 255 units; measured (tests/win/ShellAddressLimitTest.cpp), an address
// arrives whole up to 1,026 units less the command's, which leaves 771 under the longest command.
constexpr std::size_t kWindowsShellAddressUnits = 2083;
constexpr std::size_t kWineShellAddressUnits = 771;
std::size_t ShellAddressUnits(ShellKind shell);

// The address goes into the browser's command line, where a double quote or a control character would
// end the argument and start new ones: those bytes become %XX; everything else stays. After the selection
// has been escaped only the program's own parts can hold them (the exact-phrase quotes, a stored time
// range).
std::string ShellSafeAddress(const std::string& address);

// What the shell path opens: the address around the selection, made safe as a whole. When it is longer
// than maxUnits the selection is cut at the end of a character, before it is escaped (so never inside an
// escape), so that it fits; empty when even the address without a selection is too long.
std::string ShellAddress(const AddressAround& around, const std::string& selection, std::size_t maxUnits);

// Opens ShellAddress, cut to the desktop's shell, with the shell; nothing when it is empty.
void ShellPath(Desktop& desktop, const AddressAround& around, const std::string& selection);
// The same for an address that holds no selection (a page that the text is pasted into later).
void ShellPath(Desktop& desktop, const std::string& address);

// The clipboard saved as the copy left it (the selection, with its other formats, or what was there before
// when nothing was selected), the address on the clipboard, pause a, "^v", pause b, "{enter}", pause c
// (none when 0), and the saved clipboard back, so that the user's clipboard survives the hand-off whole.
// When the clipboard cannot be saved, or the address cannot be put there (the paste would send the old
// clipboard), nothing is sent: returns false, with the saved clipboard put back when there is one.
bool KeystrokePath(Desktop& desktop, const std::string& address, int a, int b, int c);

}  // namespace selvane::handoff

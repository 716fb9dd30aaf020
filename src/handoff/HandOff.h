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

// The address of an action built around a selection; what stands before and after the selection does not
// depend on it.
using AddressAround = std::function<std::string(const std::string& selection)>;

// Wine's shell builds the browser's command line in a buffer of 1,024 UTF-16 units and overruns it with a
// longer line. The line is the handler's command (at most 255 units, its quotes and "%1" included: Wine
// reads no more of it) with the address in place of "%1"; the address gets the rest, less a margin.
constexpr std::size_t kShellCommandLineUnits = 1024;
constexpr std::size_t kHandlerCommandUnits = 256;
constexpr std::size_t kShellAddressUnits = kShellCommandLineUnits - kHandlerCommandUnits - 64;

// The address goes into the browser's command line, where a double quote or a control character of the
// selection would end the argument and start new ones: those bytes become %XX; everything else stays.
std::string ShellSafeAddress(const std::string& address);

// The selection as the shell path writes it into an address: besides what ShellSafeAddress encodes, "%"
// (the shell replaces %NAME% by the environment's value) and "\" (before the closing quote of "%1" it
// would escape the quote) become %XX, so that the service receives what was selected.
std::string ShellSafeSelection(const std::string& selection);

// What the shell path opens: the address around the safe selection, made safe as a whole. When it is
// longer than kShellAddressUnits the selection is cut at the end of a character (never inside a %XX or a
// surrogate pair) so that it fits; empty when even the address without a selection is too long.
std::string ShellAddress(const AddressAround& around, const std::string& selection);

// Opens ShellAddress with the shell; nothing when it is empty.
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

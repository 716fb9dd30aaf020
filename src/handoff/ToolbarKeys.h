#pragma once
// The toolbar's keys: single keys for the application in front, the browser-tab picture, copy and merge
// copy. The main window's Image23Click .. Image30Click, Image27Click, Image28Click and Image28DblClick call
// these with its own ClickLatch and MergeBuffer.
#include <string>

#include "handoff/ActionHost.h"
#include "handoff/Desktop.h"

namespace selvane::handoff {

// The keystroke string of a single-key picture ("Image23" -> "{end}"); null for any other picture.
const char* ToolbarKeyOf(const std::string& picture);

// Image23, Image24, Image25, Image26, Image29, Image30: sends the picture's key; nothing else.
void ToolbarKeyClick(Desktop& desktop, const std::string& picture);

// Image27: title check, 200 ms; only in a recognised browser: left button "^w", right button "^t".
void BrowserTabClick(Desktop& desktop, ActionHost& host);

// Image28: left button copies ("^c"); right button empties the merge buffer and the clipboard.
void CopyClick(Desktop& desktop, ActionHost& host, int& clickLatch, std::string& mergeBuffer);

// Image28's double click: copies, appends the copied text and a blank to the merge buffer, puts the
// whole buffer on the clipboard and ends the selection with "{right}". A copy that left the clipboard as
// the last merge copy put it appends nothing; a clipboard that cannot be read ends it after the read.
void MergeCopy(Desktop& desktop, int& clickLatch, std::string& mergeBuffer);

}  // namespace selvane::handoff

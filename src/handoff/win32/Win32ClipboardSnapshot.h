#pragma once
// The clipboard copied out in every format that can be put back, and put back from that copy.
//
// Kept, byte for byte: the memory formats (Unicode text, the DIB or the DIBV5, a file list, the locale of
// the text, audio, TIFF and the other standard HGLOBAL formats, and every registered format, private
// ones of other programs included), and the enhanced metafile, through its bits.
// Skipped, because the system derives them from one that is kept when it is put back: the ANSI and OEM
// text (from the Unicode text), the bitmap and the palette and whichever of DIB and DIBV5 comes second
// (from the other), the old-style metafile picture (from the enhanced metafile).
// Skipped, because no copy of them can be made: the owner-display format, the display formats that are
// GDI handles, and the private and GDI-object ranges, whose handles only their owner understands.
#include <windows.h>

#include <memory>
#include <vector>

#include "handoff/Desktop.h"

namespace selvane::handoff::win32 {

class Win32ClipboardSnapshot : public ClipboardSnapshot {
  public:
    struct Format {
        UINT id;
        std::vector<unsigned char> bytes;  // the memory block, or the enhanced metafile's bits
    };

    // The open clipboard's formats that can be put back, in the order it lists them.
    static std::unique_ptr<Win32ClipboardSnapshot> OfOpenClipboard();
    // Puts every format back onto the open clipboard, which the caller has emptied; false when one of them
    // could not be put there.
    bool PutOnOpenClipboard() const;

    const std::vector<Format>& Formats() const { return formats; }

  private:
    std::vector<Format> formats;
};

}  // namespace selvane::handoff::win32

/*
 * Copies each clipboard format that can be rebuilt into a list of byte vectors, and later rebuilds
 * each one on an open, emptied clipboard. OfOpenClipboard walks the formats in the order
 * EnumClipboardFormats gives them. KindOf decides each format's handling, and the code copies
 * either the memory block or the enhanced metafile's bits. PutOnOpenClipboard turns each entry
 * back into a new memory block or metafile and hands it to SetClipboardData. Between the two
 * calls, the formats vector is the only state kept.
 */
#include "handoff/win32/Win32ClipboardSnapshot.h"

#include <cstring>
#include <utility>

#include "platform/win32/Handles.h"

namespace selvane::handoff::win32 {
namespace {

using platform::win32::GlobalLockGuard;
using platform::win32::UniqueHenhmetafile;
using platform::win32::UniqueHglobal;

// How a format's data is copied: as a memory block, as the enhanced metafile's bits, or not at
// all.
enum class Kind { Memory, EnhancedMetafile, Skipped };

// Formats registered by name get ids from here upward; they are kept as memory blocks.
constexpr UINT kFirstRegisteredFormat = 0xC000;

// The standard formats whose data is a memory block that means the same to every program.
bool IsStandardMemoryFormat(UINT format) {
    switch (format) {
        case CF_UNICODETEXT:
        case CF_DIB:
        case CF_DIBV5:
        case CF_SYLK:
        case CF_DIF:
        case CF_TIFF:
        case CF_PENDATA:
        case CF_RIFF:
        case CF_WAVE:
        case CF_HDROP:
        case CF_LOCALE:
        case CF_DSPTEXT:
            return true;
        default:
            return false;
    }
}

// dibKept: one of DIB and DIBV5 is kept already; the other is derived from it.
Kind KindOf(UINT format, bool dibKept) {
    // Only the first of DIB and DIBV5 is kept. dibKept is set only once one of them was actually
    // copied, so after a failed copy the other one is still tried.
    if (format == CF_DIB || format == CF_DIBV5) return dibKept ? Kind::Skipped : Kind::Memory;
    if (format == CF_ENHMETAFILE) return Kind::EnhancedMetafile;
    if (IsStandardMemoryFormat(format) || format >= kFirstRegisteredFormat) return Kind::Memory;
    return Kind::Skipped;
}

bool CopyMemoryBlock(HANDLE data, std::vector<unsigned char>& bytes) {
    // GlobalSize may exceed what the owner asked for; the whole block is copied. A zero size or a
    // failed lock drops the format, so no kept entry holds zero bytes.
    const SIZE_T size = GlobalSize(data);
    GlobalLockGuard lock(data);
    if (size == 0 || !lock.Data()) return false;
    const auto* begin = static_cast<const unsigned char*>(lock.Data());
    bytes.assign(begin, begin + size);
    return true;
}

bool CopyEnhancedMetafile(HANDLE data, std::vector<unsigned char>& bytes) {
    const auto metafile = static_cast<HENHMETAFILE>(data);
    // The first call asks for the size and the second fills the buffer; a short second read drops
    // the format.
    const UINT size = GetEnhMetaFileBits(metafile, 0, nullptr);
    if (size == 0) return false;
    bytes.resize(size);
    return GetEnhMetaFileBits(metafile, size, bytes.data()) == size;
}

// On success the clipboard owns the data, else it is freed here.
bool PutMemoryBlock(UINT format, const std::vector<unsigned char>& bytes) {
    UniqueHglobal memory(GlobalAlloc(GMEM_MOVEABLE, bytes.size()));
    if (!memory) return false;
    {
        // The lock lives in this inner block, so the memory is unlocked again before the clipboard
        // takes it.
        GlobalLockGuard lock(memory.Get());
        if (!lock.Data()) return false;
        std::memcpy(lock.Data(), bytes.data(), bytes.size());
    }
    if (!SetClipboardData(format, memory.Get())) return false;
    memory.Release();
    return true;
}

bool PutEnhancedMetafile(const std::vector<unsigned char>& bytes) {
    UniqueHenhmetafile metafile(SetEnhMetaFileBits(static_cast<UINT>(bytes.size()), bytes.data()));
    if (!metafile || !SetClipboardData(CF_ENHMETAFILE, metafile.Get())) return false;
    metafile.Release();
    return true;
}

}  // namespace

std::unique_ptr<Win32ClipboardSnapshot> Win32ClipboardSnapshot::OfOpenClipboard() {
    auto snapshot = std::make_unique<Win32ClipboardSnapshot>();
    bool dibKept = false;
    for (UINT format = EnumClipboardFormats(0); format != 0; format = EnumClipboardFormats(format)) {
        const Kind kind = KindOf(format, dibKept);
        if (kind == Kind::Skipped) continue;
        // A format the owner renders late may fail to come; the rest is still worth keeping.
        HANDLE data = GetClipboardData(format);
        if (!data) continue;
        Format copy{format, {}};
        const bool copied =
            kind == Kind::Memory ? CopyMemoryBlock(data, copy.bytes) : CopyEnhancedMetafile(data, copy.bytes);
        if (!copied) continue;
        if (format == CF_DIB || format == CF_DIBV5) dibKept = true;
        snapshot->formats.push_back(std::move(copy));
    }
    return snapshot;
}

bool Win32ClipboardSnapshot::PutOnOpenClipboard() const {
    bool all = true;
    for (const Format& format : formats) {
        const bool put = format.id == CF_ENHMETAFILE ? PutEnhancedMetafile(format.bytes)
                                                     : PutMemoryBlock(format.id, format.bytes);
        // put is computed before the &&, so one failure does not stop the remaining formats from
        // being put back.
        all = all && put;
    }
    return all;
}

}  // namespace selvane::handoff::win32

#pragma once
// Move-only owners for Win32 handles: one template, one line per handle kind, and a few guards that keep
// the extra state their release needs (the PAINTSTRUCT of a paint DC, the object a selection replaced, an
// open clipboard, a locked memory block). Every handle guard of the program is here.
#include <windows.h>

#include <utility>

namespace selvane::platform::win32 {

template <class Traits>
class UniqueHandle {
  public:
    using Type = typename Traits::Type;

    UniqueHandle() = default;
    explicit UniqueHandle(Type h) : h_(h) {}
    ~UniqueHandle() { Reset(); }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    UniqueHandle(UniqueHandle&& o) noexcept : h_(o.Release()) {}
    UniqueHandle& operator=(UniqueHandle&& o) noexcept {
        if (this != &o) Reset(o.Release());
        return *this;
    }

    Type Get() const { return h_; }
    explicit operator bool() const { return h_ != Traits::Invalid(); }
    Type Release() { return std::exchange(h_, Traits::Invalid()); }
    void Reset(Type h = Traits::Invalid()) {
        Type old = std::exchange(h_, h);
        if (old != Traits::Invalid()) Traits::Close(old);
    }
    // For out-parameters of the API: frees what is held, then lends the slot.
    Type* Put() {
        Reset();
        return &h_;
    }

  private:
    Type h_ = Traits::Invalid();
};

template <class T, auto CloseFn>
struct NullTraits {
    using Type = T;
    static constexpr T Invalid() { return nullptr; }
    static void Close(T h) { CloseFn(h); }
};

inline void CloseKey(HKEY h) {
    RegCloseKey(h);
}
inline void DestroyWindowHandle(HWND h) {
    DestroyWindow(h);
}
inline void DeleteDcHandle(HDC h) {
    DeleteDC(h);
}
inline void DestroyMenuHandle(HMENU h) {
    DestroyMenu(h);
}
inline void DestroyIconHandle(HICON h) {
    DestroyIcon(h);
}
inline void FreeGlobalHandle(HGLOBAL h) {
    GlobalFree(h);
}
inline void DeleteEnhMetafileHandle(HENHMETAFILE h) {
    DeleteEnhMetaFile(h);
}
template <class T>
void DeleteGdiObject(T h) {
    DeleteObject(h);
}

using UniqueHkey = UniqueHandle<NullTraits<HKEY, CloseKey>>;
using UniqueHwnd = UniqueHandle<NullTraits<HWND, DestroyWindowHandle>>;
using UniqueMemoryDc = UniqueHandle<NullTraits<HDC, DeleteDcHandle>>;
using UniqueHmenu = UniqueHandle<NullTraits<HMENU, DestroyMenuHandle>>;
using UniqueHicon = UniqueHandle<NullTraits<HICON, DestroyIconHandle>>;
using UniqueHfont = UniqueHandle<NullTraits<HFONT, DeleteGdiObject<HFONT>>>;
using UniqueHbrush = UniqueHandle<NullTraits<HBRUSH, DeleteGdiObject<HBRUSH>>>;
using UniqueHpen = UniqueHandle<NullTraits<HPEN, DeleteGdiObject<HPEN>>>;
using UniqueHbitmap = UniqueHandle<NullTraits<HBITMAP, DeleteGdiObject<HBITMAP>>>;
using UniqueHrgn = UniqueHandle<NullTraits<HRGN, DeleteGdiObject<HRGN>>>;
using UniqueHglobal = UniqueHandle<NullTraits<HGLOBAL, FreeGlobalHandle>>;
using UniqueHenhmetafile = UniqueHandle<NullTraits<HENHMETAFILE, DeleteEnhMetafileHandle>>;

// BeginPaint .. EndPaint.
class PaintDc {
  public:
    explicit PaintDc(HWND hwnd) : hwnd_(hwnd), dc_(BeginPaint(hwnd, &ps_)) {}
    ~PaintDc() { EndPaint(hwnd_, &ps_); }
    PaintDc(const PaintDc&) = delete;
    PaintDc& operator=(const PaintDc&) = delete;
    HDC Get() const { return dc_; }

  private:
    HWND hwnd_;
    PAINTSTRUCT ps_{};
    HDC dc_;
};

// GetDC .. ReleaseDC.
class WindowDc {
  public:
    explicit WindowDc(HWND hwnd) : hwnd_(hwnd), dc_(GetDC(hwnd)) {}
    ~WindowDc() {
        if (dc_) ReleaseDC(hwnd_, dc_);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    HDC Get() const { return dc_; }

  private:
    HWND hwnd_;
    HDC dc_;
};

// Selects an object into a DC and puts the previous one back on exit.
class SelectedObject {
  public:
    SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), old_(SelectObject(dc, object)) {}
    ~SelectedObject() {
        if (old_ && old_ != HGDI_ERROR) SelectObject(dc_, old_);
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

  private:
    HDC dc_;
    HGDIOBJ old_;
};

// SaveDC .. RestoreDC: clip region, origin and selections return to what they were.
class SavedDcState {
  public:
    explicit SavedDcState(HDC dc) : dc_(dc), id_(SaveDC(dc)) {}
    ~SavedDcState() {
        if (id_) RestoreDC(dc_, id_);
    }
    SavedDcState(const SavedDcState&) = delete;
    SavedDcState& operator=(const SavedDcState&) = delete;

  private:
    HDC dc_;
    int id_;
};

// SaveDC, then the clip region narrowed to a region (copied; the caller keeps it), until RestoreDC.
class ClippedDc {
  public:
    ClippedDc(HDC dc, HRGN clip) : saved_(dc) { ExtSelectClipRgn(dc, clip, RGN_AND); }

  private:
    SavedDcState saved_;
};

// OpenClipboard .. CloseClipboard. Open may be tried again while it fails (another program holds it).
class OpenedClipboard {
  public:
    OpenedClipboard() = default;
    ~OpenedClipboard() {
        if (open_) CloseClipboard();
    }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;
    bool Open(HWND owner) {
        if (!open_) open_ = OpenClipboard(owner) != 0;
        return open_;
    }
    explicit operator bool() const { return open_; }

  private:
    bool open_ = false;
};

// GlobalLock .. GlobalUnlock; Data() is null when the block could not be locked.
class GlobalLockGuard {
  public:
    explicit GlobalLockGuard(HGLOBAL memory)
        : memory_(memory), data_(memory ? GlobalLock(memory) : nullptr) {}
    ~GlobalLockGuard() {
        if (data_) GlobalUnlock(memory_);
    }
    GlobalLockGuard(const GlobalLockGuard&) = delete;
    GlobalLockGuard& operator=(const GlobalLockGuard&) = delete;
    void* Data() const { return data_; }

  private:
    HGLOBAL memory_;
    void* data_;
};

}  // namespace selvane::platform::win32

#pragma once
#include <windows.h>

#include <string>

#include "platform/win32/Handles.h"
#include "ui/Form.h"
#include "ui/win32/Fonts.h"

namespace selvane::ui::win32 {

// One top-level window per Form. Every control of the form is windowless: the peer paints the tree and
// feeds the form's mouse dispatcher from the window's mouse messages.
class Win32FormPeer : public FormPeer {
  public:
    static constexpr wchar_t kClassName[] = L"SelvaneForm";
    static void RegisterClass(HICON bigIcon, HICON smallIcon);

    Win32FormPeer(Form& form, FontCache& fonts);
    ~Win32FormPeer() override;

    void BoundsChanged() override;
    void VisibleChanged() override;
    void Invalidate() override;
    void SetMouseCapture(bool on) override;
    void* NativeHandle() override { return hwnd_.Get(); }

  private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint();
    void MouseButton(UINT message, WPARAM wParam, LPARAM lParam);
    void MouseMove(WPARAM wParam, LPARAM lParam);
    void ApplyPlacement();
    void PullBoundsFromWindow();
    SIZE OuterSize() const;
    void CreateTooltip();
    void UpdateHint();

    Form& form_;
    FontCache& fonts_;
    DWORD style_ = 0, exStyle_ = 0;
    platform::win32::UniqueHwnd hwnd_;
    platform::win32::UniqueHwnd tooltip_;  // destroyed before its owner
    bool pushingBounds_ = false;
    bool trackingLeave_ = false;
    bool shownOnce_ = false;
    std::wstring title_;
    const Control* hintControl_ = nullptr;
    std::string hintText_;
};

}  // namespace selvane::ui::win32

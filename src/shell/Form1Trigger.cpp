// The global trigger: no hot key and no hook, only the keys' global state sampled at every tick.
#include "shell/KeyNames.h"
#include "shell/SettingsStore.h"
#include "shell/TForm1.h"
#include "shell/WindowArithmetic.h"

namespace selvane {
namespace {

// A trigger key by its name, with the standard code of the key for layouts that name it otherwise
// (Wine says "Control" and "Escape", a German layout "Strg"): without it Ctrl+C and Esc would be dead.
struct TriggerKey {
    const char* name;
    int standardCode;
};

constexpr TriggerKey kMiddleButton{"Middle Mouse Button", 0x04};
constexpr TriggerKey kCtrl{"Ctrl", 0x11};
constexpr TriggerKey kC{"C", 0x43};
constexpr TriggerKey kEsc{"Esc", 0x1B};

bool TriggerKeyDown(LayoutKeyCodes& codes, const TriggerKey& key) {
    int code = codes.Code(key.name);
    return IsKeyDown(code == -1 ? key.standardCode : code);
}

constexpr int kPointerOffset = 10;
constexpr int kBottomRoom = 500;  // less room than this below the pointer lifts the window
constexpr int kLiftedFromBottom = 750;

}  // namespace

void TForm1::Timer2Timer(ui::Timer&) {
    // The layout may change while the program runs: a new one is taken here, at the next tick.
    TriggerKeyCodes.FollowLayout();
    if (!CheckBox5 || !CheckBox5->Checked()) {
        if (TriggerKeyDown(TriggerKeyCodes, kMiddleButton)) ShowAtPointer();
        if (TriggerKeyDown(TriggerKeyCodes, kCtrl) && TriggerKeyDown(TriggerKeyCodes, kC)) ShowAtPointer();
    }
    if (TriggerKeyDown(TriggerKeyCodes, kEsc)) Close();
}

void TForm1::ShowAtPointer() {
    Show();
    SetLeft(ClampToInt(std::int64_t{CursorX} + kPointerOffset));
    SetTop(ClampToInt(std::int64_t{CursorY} + kPointerOffset));
    // The product key itself, named with a trailing backslash.
    const std::int64_t screenHeight = RegReadInteger(std::string(kProductKey) + "\\", "ScreenHeight");
    if (screenHeight - CursorY < kBottomRoom) SetTop(ClampToInt(screenHeight - kLiftedFromBottom));
}

}  // namespace selvane

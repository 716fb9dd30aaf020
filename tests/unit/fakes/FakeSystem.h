#pragma once
#include <set>
#include <string>
#include <vector>

#include "platform/System.h"

namespace selvane::testing {

class FakeSystem : public platform::System {
  public:
    bool DirectoryExists(const std::string& path) override { return directories.count(path) > 0; }
    bool FileExists(const std::string& path) override { return files.count(path) > 0; }
    std::string ExePath() override { return exePath; }
    platform::Date Today() override { return today; }
    platform::ScreenPoint CursorPos() override { return cursor; }
    int ScreenWidth() override { return screenWidth; }
    int ScreenHeight() override { return screenHeight; }
    void ShellOpen(void*, const std::string& target) override { opened.push_back(target); }
    std::int16_t AsyncKeyState(int vk) override {
        // Only the high bit, 0x8000, marks a held key; a key not in keysDown reads as 0.
        return keysDown.count(vk) ? static_cast<std::int16_t>(0x8000) : 0;
    }
    unsigned MapVirtualKeyToScanCode(unsigned vk) override { return vk; }
    std::uintptr_t KeyboardLayout() override { return keyboardLayout; }
    std::string KeyNameText(long lparam) override {
        // Wine's names for a few keys; everything else has no name here.
        switch ((lparam >> 16) & 0xFF) {
            case 0x11:
                return "Control";
            case 0x1B:
                return "Escape";
            case 'C':
                return "C";
            default:
                return "";
        }
    }

    // Exact string matches: no case folding and no path normalising.
    std::set<std::string> directories, files;
    std::string exePath = "C:\\Tools\\Selvane.exe";
    platform::Date today{2026, 12, 15};
    platform::ScreenPoint cursor{100, 200};
    int screenWidth = 1920, screenHeight = 1080;
    std::vector<std::string> opened;
    std::set<int> keysDown;
    std::uintptr_t keyboardLayout = 0x04090409;
};

}  // namespace selvane::testing

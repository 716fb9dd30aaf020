#include "shell/ExePath.h"

namespace selvane {
namespace {

// Drops the last `count` characters of UTF-8 text (whole characters, not bytes); empty when it has no more.
std::string DropLastCharacters(const std::string& text, int count) {
    std::size_t end = text.size();
    for (int dropped = 0; dropped < count; ++dropped) {
        if (end == 0) return "";
        --end;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;  // continuation bytes
    }
    return text.substr(0, end);
}

}  // namespace

ExePathParts SplitExePath(const std::string& fullPath) {
    const std::size_t slash = fullPath.rfind('\\');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    return {fullPath.substr(0, nameStart), DropLastCharacters(fullPath.substr(nameStart), 4)};
}

}  // namespace selvane

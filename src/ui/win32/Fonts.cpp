/*
 * Maps the design's font faces to installed ones and caches one HFONT for each face, height and
 * weight. ResolveFace checks each face by font-family enumeration, tries a fixed substitute list
 * for Arial and Small Fonts, and falls back to the default GUI font's face. FontCache::Get builds
 * each font from the default GUI font's LOGFONT, using that resolved face.
 */
#include "ui/win32/Fonts.h"

#include <vector>

#include "platform/win32/Utf.h"

namespace selvane::ui::win32 {
namespace {

// Any font enumerated at all means the face exists, so returning 0 stops the enumeration at the
// first match.
int CALLBACK NoteFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool FaceInstalled(const std::wstring& face) {
    LOGFONTW query{};
    query.lfCharSet = DEFAULT_CHARSET;
    // The copy is cut to LF_FACESIZE characters, so an overlong face is looked up by its truncated
    // name.
    lstrcpynW(query.lfFaceName, face.c_str(), LF_FACESIZE);
    bool found = false;
    platform::win32::WindowDc screen(nullptr);
    EnumFontFamiliesExW(screen.Get(), &query, NoteFace, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

LOGFONTW DefaultGuiFont() {
    LOGFONTW lf{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
    return lf;
}

// Substitutes tried in order when a face of the design is not installed.
struct Substitutes {
    const char* face;
    std::vector<const wchar_t*> candidates;
};
const Substitutes kSubstitutes[] = {
    {"Arial", {L"Liberation Sans", L"Arimo", L"Tahoma"}},
    {"Small Fonts", {L"Arial", L"Liberation Sans", L"Arimo", L"Tahoma"}},
};

}  // namespace

std::wstring ResolveFace(const std::string& face) {
    // An empty face means the system's GUI face, with no enumeration.
    if (face.empty()) return DefaultGuiFont().lfFaceName;
    std::wstring wide = platform::win32::Widen(face);
    if (FaceInstalled(wide)) return wide;
    for (const auto& s : kSubstitutes)
        if (face == s.face)
            for (const wchar_t* candidate : s.candidates)
                if (FaceInstalled(candidate)) return candidate;
    return DefaultGuiFont().lfFaceName;
}

HFONT FontCache::Get(const Font& font) {
    auto key = std::make_tuple(font.face, font.height, font.bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second.Get();
    // The copy starts from the stock GUI font, so every field not set below keeps the system's
    // value. A height of zero or less keeps the stock height, while 12 becomes -12.
    LOGFONTW lf = DefaultGuiFont();
    // A negative height asks for the character height, which is what the design's font sizes are.
    if (font.height > 0) lf.lfHeight = -font.height;
    lf.lfWidth = 0;
    lf.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfQuality = DEFAULT_QUALITY;
    std::wstring face = ResolveFace(font.face);
    lstrcpynW(lf.lfFaceName, face.c_str(), LF_FACESIZE);
    HFONT created = CreateFontIndirectW(&lf);
    return fonts_.emplace(key, platform::win32::UniqueHfont(created)).first->second.Get();
}

}  // namespace selvane::ui::win32

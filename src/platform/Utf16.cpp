/*
 * Converts between UTF-16 and UTF-8 one unit or one sequence at a time. Utf16ToUtf8 joins each
 * complete surrogate pair into one code point and encodes every other unit as its own value.
 * Utf8ToUtf16 checks each sequence against its lead byte's length and second-byte range before
 * decoding it, and splits code points above U+FFFF back into a pair.
 */
#include "platform/Utf16.h"

namespace selvane::platform {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Bytes follow the size class of the code point; U+00E9 gives 0xC0|3 = 0xC3, then 0x80|0x29 =
// 0xA9.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The length of the sequence that starts with this byte, and the range its second byte must lie in
// (which excludes overlong forms and code points beyond U+10FFFF); 0 for a byte that starts none.
struct SequenceStart {
    int length;
    unsigned char secondLow, secondHigh;
};

SequenceStart StartOf(unsigned char lead) {
    if (lead < 0x80) return {1, 0, 0};
    if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
    if (lead == 0xE0) return {3, 0xA0, 0xBF};
    if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};  // ED A0..BF: a lone surrogate's own form
    if (lead == 0xF0) return {4, 0x90, 0xBF};
    if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
    if (lead == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

}  // namespace

std::string Utf16ToUtf8(const std::u16string& utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char32_t unit = utf16[i];
        if (IsHighSurrogate(unit) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
            // Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else {
            AppendUtf8(out, unit);  // a lone surrogate too, as its own value
        }
    }
    return out;
}

std::u16string Utf8ToUtf16(const std::string& utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    const std::size_t size = utf8.size();
    for (std::size_t i = 0; i < size;) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const SequenceStart start = StartOf(lead);
        // A sequence cut off by the end of the input fails here, so no byte past size is read;
        // bytes after the second need only the 10xxxxxx form.
        bool valid = start.length > 0 && i + start.length <= size;
        for (int k = 1; valid && k < start.length; ++k) {
            const auto byte = static_cast<unsigned char>(utf8[i + k]);
            valid = k == 1 ? byte >= start.secondLow && byte <= start.secondHigh : (byte & 0xC0) == 0x80;
        }
        if (!valid) {
            out += kReplacement;
            // Only the lead byte is consumed, so the next byte is tried as a new start: "E2 41"
            // gives U+FFFD, then "A".
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four.
        char32_t code = start.length == 1 ? lead : lead & (0x7F >> start.length);
        for (int k = 1; k < start.length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        if (code >= 0x10000) {
            // Example: U+1F600 less 0x10000 is 0xF600, giving 0xD800 + 0x3D = D83D and 0xDC00 +
            // 0x200 = DE00.
            out += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(code);
        }
        i += static_cast<std::size_t>(start.length);
    }
    return out;
}

}  // namespace selvane::platform

#include "platform/rtl/Utf8.h"

#include <algorithm>

namespace platform {

size_t Utf8SequenceLength(std::string_view s, size_t i) {
    const auto byte = [&](size_t k) { return k < s.size() ? uint8_t(s[k]) : uint8_t(0); };
    const auto cont = [&](size_t k) { return (byte(k) & 0xC0) == 0x80; };
    const uint8_t b = byte(i), b1 = byte(i + 1);
    if (i >= s.size())
        return 0;
    if (b < 0x80)
        return 1;
    if (b >= 0xC2 && b <= 0xDF)
        return cont(i + 1) ? 2 : 0;
    if (b >= 0xE0 && b <= 0xEF) {
        if ((b == 0xE0 && b1 < 0xA0) || (b == 0xED && b1 > 0x9F))
            return 0; // overlong form or surrogate
        return cont(i + 1) && cont(i + 2) ? 3 : 0;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        if ((b == 0xF0 && b1 < 0x90) || (b == 0xF4 && b1 > 0x8F))
            return 0; // overlong form or beyond 0x10FFFF
        return cont(i + 1) && cont(i + 2) && cont(i + 3) ? 4 : 0;
    }
    return 0;
}

void AppendUtf8(std::string &out, uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

uint32_t DecodeUtf8(std::string_view s, size_t i, size_t n) {
    static const uint8_t kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    uint32_t cp = uint8_t(s[i]) & kLeadMask[n];
    for (size_t k = 1; k < n; ++k)
        cp = (cp << 6) | (uint8_t(s[i + k]) & 0x3F);
    return cp;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    constexpr uint32_t kReplacement = 0xFFFD;
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const uint32_t unit = text[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool lowNext = i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
        if (high && lowNext) {
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            const bool surrogate = unit >= 0xD800 && unit <= 0xDFFF;
            AppendUtf8(out, surrogate ? kReplacement : unit);
        }
    }
    return out;
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t n = Utf8SequenceLength(text, i);
        const uint32_t cp = n ? DecodeUtf8(text, i, n) : 0xFFFD;
        if (cp >= 0x10000) {
            out += char16_t(0xD800 + ((cp - 0x10000) >> 10));
            out += char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += char16_t(cp);
        }
        i += n ? n : 1;
    }
    return out;
}

std::string Utf8Shortened(std::string_view text, size_t most) {
    size_t end = 0;
    for (size_t characters = 0; end < text.size(); ++characters) {
        if (characters == most)
            return std::string(text.substr(0, end)) + "\u2026";
        end += std::max<size_t>(Utf8SequenceLength(text, end), 1);
    }
    return std::string(text);
}

} // namespace platform

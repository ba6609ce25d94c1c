#include "platform/rtl/WesternCodePage.h"

#include "platform/rtl/Utf8.h"

namespace platform {

namespace {

// Code points of the bytes 0x80-0x9F; 0xA0-0xFF are Latin-1.
constexpr uint16_t kWesternHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

uint32_t WesternCodePoint(uint8_t byte) {
    return byte >= 0x80 && byte < 0xA0 ? kWesternHigh[byte - 0x80] : byte;
}

std::string WesternToUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (char c : bytes)
        AppendUtf8(text, WesternCodePoint(uint8_t(c)));
    return text;
}

} // namespace platform

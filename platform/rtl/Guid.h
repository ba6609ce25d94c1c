// 128-bit identifiers of stream types and interfaces.
#pragma once

#include "platform/rtl/Exceptions.h"

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// A 128-bit identifier of stream types and interfaces.
struct TGUID {
    uint32_t D1 = 0;
    uint16_t D2 = 0;
    uint16_t D3 = 0;
    std::array<uint8_t, 8> D4{};

    auto operator<=>(const TGUID &) const = default;

    /// True for the all-zero identifier, which stands for "none".
    constexpr bool IsNil() const { return *this == TGUID{}; }

    /// Parses "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (braces optional, either letter case);
    /// raises EConvertError otherwise. Usable at compile time.
    static constexpr TGUID Parse(std::string_view text) {
        if (text.size() == 38 && text.front() == '{' && text.back() == '}')
            text = text.substr(1, 36);
        if (text.size() != 36 || text[8] != '-' || text[13] != '-' || text[18] != '-' ||
            text[23] != '-')
            throw EConvertError("'" + std::string(text) + "' is not a valid GUID value");
        size_t pos = 0;
        auto hex = [&](int digits) {
            uint32_t v = 0;
            for (int i = 0; i < digits; ++i, ++pos) {
                if (pos == 8 || pos == 13 || pos == 18 || pos == 23)
                    ++pos; // the dashes were checked above
                const char c = text[pos];
                const int d = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                     : -1;
                if (d < 0)
                    throw EConvertError("'" + std::string(text) + "' is not a valid GUID value");
                v = v * 16 + uint32_t(d);
            }
            return v;
        };
        TGUID g;
        g.D1 = hex(8);
        g.D2 = uint16_t(hex(4));
        g.D3 = uint16_t(hex(4));
        for (auto &b : g.D4)
            b = uint8_t(hex(2));
        return g;
    }
};

/// "{" D1 "-" D2 "-" D3 "-" two bytes "-" six bytes "}" in upper-case hexadecimal.
std::string GUIDToHexString(const TGUID &id);

} // namespace platform

#include "platform/rtl/Format.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {

namespace {

// One conversion spec after the '%'.
struct Spec {
    bool leftJustify = false;
    int width = -1;
    int precision = -1;
    char type = 0;
};

[[noreturn]] void Invalid(std::string_view format) {
    throw EConvertError("Format '" + std::string(format) +
                        "' invalid or incompatible with argument");
}

// Reads decimal digits at `i`; -1 when there are none.
int ReadNumber(std::string_view f, size_t &i) {
    if (i >= f.size() || f[i] < '0' || f[i] > '9')
        return -1;
    int n = 0;
    while (i < f.size() && f[i] >= '0' && f[i] <= '9' && n < 100000)
        n = n * 10 + (f[i++] - '0');
    return n;
}

// The integer of an argument, or nothing for floats and texts.
struct Integer {
    bool negative;
    uint64_t magnitude;
};

bool AsInteger(const FormatArg &arg, Integer &out) {
    if (auto s = std::get_if<int64_t>(&arg.Value())) {
        out = {*s < 0, *s < 0 ? 0 - uint64_t(*s) : uint64_t(*s)};
        return true;
    }
    if (auto u = std::get_if<uint64_t>(&arg.Value())) {
        out = {false, *u};
        return true;
    }
    return false;
}

// The bit pattern %u and %x print: 32 bits when the value fits in 32 bits (signed or unsigned),
// else all 64.
uint64_t Pattern(const Integer &v) {
    const uint64_t bits = v.negative ? 0 - v.magnitude : v.magnitude;
    const bool fits32 = v.negative ? v.magnitude <= 0x80000000ull : v.magnitude <= 0xFFFFFFFFull;
    return fits32 ? (bits & 0xFFFFFFFFull) : bits;
}

std::string Digits(uint64_t value, int base) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string s;
    do {
        s.insert(s.begin(), kDigits[value % base]);
        value /= base;
    } while (value);
    return s;
}

std::string FormatInteger(const Spec &spec, const Integer &v) {
    std::string digits;
    bool negative = false;
    switch (spec.type) {
    case 'd':
        digits = Digits(v.magnitude, 10);
        negative = v.negative;
        break;
    case 'u':
        digits = Digits(Pattern(v), 10);
        break;
    default:
        digits = Digits(Pattern(v), 16);
        break;
    }
    if (spec.precision > int(digits.size()))
        digits.insert(0, spec.precision - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

std::string FormatFloat(const Spec &spec, double value) {
    switch (spec.type) {
    case 'f':
        return FloatToStrFixed(value, spec.precision < 0 ? 2 : spec.precision);
    case 'g':
        return FloatToStrGeneral(value, spec.precision < 0 ? 15 : spec.precision);
    default: { // 'e': d.dddE+ddd with precision significant digits
        if (!std::isfinite(value))
            return FloatToStrGeneral(value, 15);
        const int digits = spec.precision < 0 ? 15 : std::clamp(spec.precision, 1, 18);
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*E", digits - 1, value);
        std::string s(buf);
        const size_t e = s.find('E');
        std::string exponent = s.substr(e + 2);
        if (exponent.size() < 3)
            exponent.insert(0, 3 - exponent.size(), '0');
        return s.substr(0, e + 2) + exponent;
    }
    }
}

std::string Convert(std::string_view format, const Spec &spec, const FormatArg &arg) {
    Integer integer{};
    switch (spec.type) {
    case 'd':
    case 'u':
    case 'x':
        if (!AsInteger(arg, integer))
            Invalid(format);
        return FormatInteger(spec, integer);
    case 'f':
    case 'g':
    case 'e':
        if (auto d = std::get_if<double>(&arg.Value()))
            return FormatFloat(spec, *d);
        Invalid(format);
    case 's':
        if (auto s = std::get_if<std::string_view>(&arg.Value())) {
            if (spec.precision >= 0 && size_t(spec.precision) < s->size())
                return std::string(s->substr(0, spec.precision));
            return std::string(*s);
        }
        Invalid(format);
    default:
        Invalid(format);
    }
}

} // namespace

std::string Format(std::string_view format, std::initializer_list<FormatArg> args) {
    std::string out;
    auto next = args.begin();
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        if (++i < format.size() && format[i] == '%') {
            out += '%';
            continue;
        }
        Spec spec;
        if (i < format.size() && format[i] == '-')
            spec.leftJustify = true, ++i;
        spec.width = ReadNumber(format, i);
        if (i < format.size() && format[i] == '.') {
            ++i;
            spec.precision = std::max(ReadNumber(format, i), 0);
        }
        if (i >= format.size() || next == args.end())
            Invalid(format);
        spec.type = char(format[i] | 0x20); // the type letter is case-insensitive
        std::string text = Convert(format, spec, *next++);
        if (spec.width > int(text.size()))
            text.insert(spec.leftJustify ? text.end() : text.begin(), spec.width - text.size(),
                        ' ');
        out += text;
    }
    return out;
}

} // namespace platform

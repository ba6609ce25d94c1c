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

[[noreturn]] void Missing(std::string_view format) {
    throw EConvertError("No argument for format '" + std::string(format) + "'");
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

// A fixed text with ',' between groups of three integer digits.
std::string GroupThousands(std::string text) {
    const size_t first = text[0] == '-' ? 1 : 0;
    size_t end = first;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    for (size_t at = end; at >= first + 4; at -= 3)
        text.insert(at - 3, 1, ',');
    return text;
}

// Money in the fixed English settings: "$1,234.50", negative "($1,234.50)".
std::string Money(const std::string &grouped) {
    return grouped[0] == '-' ? "($" + grouped.substr(1) + ")" : "$" + grouped;
}

std::string FormatFloat(const Spec &spec, double value) {
    const int decimals = spec.precision < 0 ? 2 : spec.precision;
    switch (spec.type) {
    case 'f':
        return FloatToStrFixed(value, decimals);
    case 'n':
        return GroupThousands(FloatToStrFixed(value, decimals));
    case 'm':
        return std::isfinite(value) ? Money(GroupThousands(FloatToStrFixed(value, decimals)))
                                    : FloatToStrFixed(value, decimals);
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
    case 'n':
    case 'm':
        if (auto d = std::get_if<double>(&arg.Value()))
            return FormatFloat(spec, *d);
        Invalid(format);
    case 'p':
        if (auto p = std::get_if<const void *>(&arg.Value())) {
            std::string digits = Digits(reinterpret_cast<uintptr_t>(*p), 16);
            return std::string(sizeof(void *) * 2 - digits.size(), '0') + digits;
        }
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

// Walks a format's specs, handing out the arguments in order or from an index.
class SpecReader {
public:
    SpecReader(std::string_view format, std::initializer_list<FormatArg> args)
        : format_(format), args_(args) {}

    /// Reads the spec after a '%' at `i`; leaves `i` on the type letter.
    Spec Read(size_t &i) {
        Spec spec;
        int number = ReadNumber(i);
        if (At(i) == ':') {
            if (number < 0)
                Invalid(format_);
            next_ = size_t(number);
            number = ReadNumber(++i);
        }
        if (number < 0 && At(i) == '-') {
            spec.leftJustify = true;
            number = ReadNumber(++i);
        }
        spec.width = number;
        if (At(i) == '.')
            spec.precision = std::max(ReadNumber(++i), 0);
        if (i >= format_.size())
            Invalid(format_);
        spec.type = char(format_[i] | 0x20); // the type letter is case-insensitive
        return spec;
    }

    /// The next argument.
    const FormatArg &Next() {
        if (next_ >= args_.size())
            Missing(format_);
        return args_.begin()[next_++];
    }

private:
    char At(size_t i) const { return i < format_.size() ? format_[i] : 0; }

    // Decimal digits, or '*' for the next argument (an integer); -1 when there is neither.
    int ReadNumber(size_t &i) {
        if (At(i) == '*') {
            ++i;
            Integer value{};
            if (!AsInteger(Next(), value))
                Invalid(format_);
            return value.negative ? 0 : int(std::min<uint64_t>(value.magnitude, 100000));
        }
        if (At(i) < '0' || At(i) > '9')
            return -1;
        int n = 0;
        while (At(i) >= '0' && At(i) <= '9')
            n = std::min(n * 10 + (format_[i++] - '0'), 100000);
        return n;
    }

    std::string_view format_;
    std::initializer_list<FormatArg> args_;
    size_t next_ = 0;
};

} // namespace

std::string Format(std::string_view format, std::initializer_list<FormatArg> args) {
    std::string out;
    SpecReader reader(format, args);
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        if (++i < format.size() && format[i] == '%') {
            out += '%';
            continue;
        }
        const Spec spec = reader.Read(i);
        std::string text = Convert(format, spec, reader.Next());
        if (spec.width > int(text.size()))
            text.insert(spec.leftJustify ? text.end() : text.begin(), spec.width - text.size(),
                        ' ');
        out += text;
    }
    return out;
}

} // namespace platform

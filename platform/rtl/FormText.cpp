#include "platform/rtl/FormText.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/Utf8.h"

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

constexpr size_t kBinaryBytesPerLine = 32;
constexpr int kExtendedDigits = 16;
constexpr int kExtendedDecimals = 18;
constexpr size_t kExtendedBytes = 10;

// The decimal digits of a number text, whatever point the C library's locale puts in it.
std::string DigitsOf(std::string_view text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    return digits;
}

// The first `count` significant digits of a magnitude, rounded, and the power of ten of the
// first one.
std::string SignificantDigits(long double magnitude, int count, int &exponent) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*Le", count - 1, magnitude);
    const char *e = std::strchr(buf, 'e');
    exponent = std::atoi(e + 1);
    return DigitsOf(std::string_view(buf, size_t(e - buf)));
}

// Whether a float's text reads back to the very double it was made from.
bool SpellingReadsBackAs(const std::string &text, double value) {
    double back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    return back == value;
}

} // namespace

std::string FloatText(double value, TFloatType type) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Inf" : "Inf";
    char buf[64];
    const auto result = type == TFloatType::ftSingle
                            ? std::to_chars(buf, buf + sizeof buf, float(value))
                            : std::to_chars(buf, buf + sizeof buf, value);
    std::string text(buf, result.ptr);
    if (text.find_first_of(".e") == std::string::npos)
        text += ".0";
    return text;
}

std::string ExtendedText(long double value) {
    if (!std::isfinite(value))
        return FloatText(double(value), TFloatType::ftDouble);
    // A tiny negative value is spelled "-0.000000000000000000", which reads back as -0.0: that
    // must be spelled the same way again.
    const std::string sign = std::signbit(value) ? "-" : "";
    const long double magnitude = std::fabs(value);
    int exponent = 0;
    const std::string digits = SignificantDigits(magnitude, kExtendedDigits, exponent);
    const auto exponentForm = [&] {
        std::string power = std::to_string(std::abs(exponent));
        power.insert(0, power.size() < 4 ? 4 - power.size() : 0, '0');
        return sign + digits[0] + "." + digits.substr(1) + (exponent < 0 ? "E-" : "E+") + power;
    };
    if (magnitude != 0 && exponent >= kExtendedDigits)
        return exponentForm();
    if (magnitude != 0 && exponent < kExtendedDigits - kExtendedDecimals - 1) {
        // Below 0.001 the decimals run out before the significant digits do; below about 5e-19
        // none is left, and the value goes out in the exponent form rather than as zero.
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*Lf", kExtendedDecimals, magnitude);
        const std::string fixed = DigitsOf(buf);
        if (fixed.find_first_not_of('0') == std::string::npos)
            return exponentForm();
        return sign + fixed.substr(0, 1) + "." + fixed.substr(1);
    }
    std::string whole = "0", fraction = digits;
    if (exponent >= 0) {
        whole = digits.substr(0, size_t(exponent) + 1);
        fraction = digits.substr(size_t(exponent) + 1);
    } else {
        fraction.insert(0, size_t(-exponent - 1), '0');
    }
    fraction.resize(kExtendedDecimals, '0');
    return sign + whole + "." + fraction;
}

std::string FloatTokenText(const FormToken &token) {
    const double value = token.value;
    long double extended = value;
    if (token.floatKind == TValueType::vaExtended && token.stored.size() == kExtendedBytes)
        std::memcpy(&extended, token.stored.data(), kExtendedBytes);
    if (!std::isfinite(extended))
        return FloatText(value, TFloatType::ftDouble); // no letter: NaNs would not read back
    switch (token.floatKind) {
    case TValueType::vaSingle:
        return FloatToStrGeneral(value, 15) + "s";
    case TValueType::vaDate: {
        // The class library's 15 digits, unless they would move the date on the way back.
        const std::string text = FloatToStrGeneral(value, 15);
        return (SpellingReadsBackAs(text, value) ? text : FloatToStrGeneral(value, 17)) + "d";
    }
    case TValueType::vaCurrency:
        return std::to_string(token.integer) + "c";
    case TValueType::vaDouble: {
        // The extended spelling, as the class library writes it, where it brings the same double
        // back; otherwise the shortest digits that do.
        const std::string text = ExtendedText(extended);
        return SpellingReadsBackAs(text, value) ? text : FloatText(value, TFloatType::ftDouble);
    }
    default:
        return ExtendedText(extended);
    }
}

long double ReadExtended(std::string_view number, bool &overflow) {
    // strtold reads the point of the process's locale; the "C" one is made once and kept.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    char buf[64];
    std::string longer;
    const char *text = buf;
    if (number.size() < sizeof buf) {
        std::memcpy(buf, number.data(), number.size());
        buf[number.size()] = '\0';
    } else {
        longer.assign(number);
        text = longer.c_str();
    }
    errno = 0;
    const long double value = strtold_l(text, nullptr, cLocale);
    overflow = errno == ERANGE && std::isinf(value);
    return value;
}

long double StoredExtended(const FormToken &token) {
    if (token.stored.empty())
        return token.value; // NaN, Inf and -Inf
    bool overflow = false;
    const long double nearest = ReadExtended(token.stored, overflow);
    // Rounding the nearest extended to a double again can only miss the token's double when the
    // extended lies just halfway between two doubles; one step towards that double settles it.
    return double(nearest) == token.value
               ? nearest
               : std::nextafter(nearest, static_cast<long double>(token.value));
}

std::string QuotedText(std::string_view s) {
    std::string out;
    bool quoted = false;
    const auto quote = [&](bool on) {
        if (quoted != on)
            out += '\'';
        quoted = on;
    };
    for (size_t i = 0; i < s.size();) {
        const size_t n = Utf8SequenceLength(s, i);
        if (n == 0)
            throw EWriteError("String is not valid UTF-8");
        const uint32_t cp = DecodeUtf8(s, i, n);
        if (cp >= 0x10000) {
            // Two codes, one per UTF-16 unit, as the platform's strings hold the character.
            quote(false);
            out += "#" + std::to_string(0xD800 + ((cp - 0x10000) >> 10)) + "#" +
                   std::to_string(0xDC00 + (cp & 0x3FF));
        } else if (cp < 32 || cp >= 127) {
            quote(false);
            out += "#" + std::to_string(cp);
        } else {
            quote(true);
            out.append(s.substr(i, n));
            if (cp == '\'')
                out += '\'';
        }
        i += n;
    }
    if (out.empty())
        return "''";
    quote(false);
    return out;
}

std::string BinaryText(const std::vector<uint8_t> &bytes, std::string_view indent) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out = "{";
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i % kBinaryBytesPerLine == 0) {
            out += '\n';
            out.append(indent);
        }
        out += kHex[bytes[i] >> 4];
        out += kHex[bytes[i] & 15];
    }
    return out + "}";
}

} // namespace platform

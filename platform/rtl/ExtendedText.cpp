#include "platform/rtl/ExtendedText.h"

#include "platform/rtl/FormText.h"

#include <algorithm>
#include <cerrno>
#include <cfenv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace platform {

namespace {

constexpr int kExtendedDigits = 16;
constexpr int kExtendedDecimals = 18;
// From this many significant digits on, the spellings just below and just above any extended
// value both lie within half a step of it; one of them is on the side its double rounds to.
constexpr int kEnoughDigits = 22;
constexpr int kExponentMask = 0x7FFF;
constexpr int kExponentBias = 16383;

// The decimal digits of a number text, whatever point the C library's locale puts in it.
std::string DigitsOf(std::string_view text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    return digits;
}

// Significant digits of a magnitude, the first of them standing for 10^exponent.
struct SignificantDigits {
    std::string digits;
    int exponent = 0;
};

// The first `count` significant digits of a magnitude, rounded in `rounding` (a <cfenv> mode).
SignificantDigits DigitsOfMagnitude(long double magnitude, int count, int rounding = FE_TONEAREST) {
    char buf[64];
    const int mode = std::fegetround();
    std::fesetround(rounding);
    std::snprintf(buf, sizeof buf, "%.*Le", count - 1, magnitude);
    std::fesetround(mode);
    const char *e = std::strchr(buf, 'e');
    return {DigitsOf(std::string_view(buf, size_t(e - buf))), std::atoi(e + 1)};
}

std::string ExponentForm(const std::string &sign, const SignificantDigits &s) {
    std::string power = std::to_string(std::abs(s.exponent));
    power.insert(0, power.size() < 4 ? 4 - power.size() : 0, '0');
    std::string mantissa = s.digits.substr(1);
    if (mantissa.size() < kExtendedDigits - 1)
        mantissa.resize(kExtendedDigits - 1, '0');
    return sign + s.digits[0] + "." + mantissa + (s.exponent < 0 ? "E-" : "E+") + power;
}

// The digits with 18 decimals; they must reach no further.
std::string FixedForm(const std::string &sign, const SignificantDigits &s) {
    std::string whole = "0", fraction = s.digits;
    if (s.exponent >= 0) {
        whole = s.digits.substr(0, size_t(s.exponent) + 1);
        whole.resize(size_t(s.exponent) + 1, '0');
        fraction = s.digits.substr(std::min(s.digits.size(), size_t(s.exponent) + 1));
    } else {
        fraction.insert(0, size_t(-s.exponent - 1), '0');
    }
    fraction.resize(kExtendedDecimals, '0');
    return sign + whole + "." + fraction;
}

// 18 decimals where the digits reach no further and the value is below 1e16, else the exponent
// form; trailing zeros dropped first, as a shorter count gives the same digits.
std::string ShortestForm(const std::string &sign, SignificantDigits s) {
    s.digits.erase(s.digits.find_last_not_of('0') + 1);
    const int last = s.exponent - int(s.digits.size()) + 1;
    return s.exponent < kExtendedDigits && last >= -kExtendedDecimals ? FixedForm(sign, s)
                                                                      : ExponentForm(sign, s);
}

// Whether the text form stores `value` for this spelling (-0 and 0 told apart).
bool SpellingStores(const std::string &spelling, long double value) {
    try {
        const long double stored = StoredExtended(spelling);
        return stored == value && std::signbit(stored) == std::signbit(value);
    } catch (const EFormSyntax &) {
        return false; // spelled beyond the extended range
    }
}

} // namespace

std::string ClassicExtendedText(long double value) {
    if (!std::isfinite(value))
        return FloatText(double(value), TFloatType::ftDouble);
    // A tiny negative value is spelled "-0.000000000000000000", which reads back as -0.0: that
    // must be spelled the same way again.
    const std::string sign = std::signbit(value) ? "-" : "";
    const long double magnitude = std::fabs(value);
    const SignificantDigits s = DigitsOfMagnitude(magnitude, kExtendedDigits);
    if (magnitude != 0 && s.exponent >= kExtendedDigits)
        return ExponentForm(sign, s);
    if (magnitude != 0 && s.exponent < kExtendedDigits - kExtendedDecimals - 1) {
        // Below 0.001 the decimals run out before the significant digits do; below about 5e-19
        // none is left, and the value goes out in the exponent form rather than as zero.
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*Lf", kExtendedDecimals, magnitude);
        const std::string fixed = DigitsOf(buf);
        if (fixed.find_first_not_of('0') == std::string::npos)
            return ExponentForm(sign, s);
        return sign + fixed.substr(0, 1) + "." + fixed.substr(1);
    }
    return FixedForm(sign, s);
}

std::string ExtendedText(long double value) {
    const std::string classic = ClassicExtendedText(value);
    if (!std::isfinite(value) || SpellingStores(classic, value))
        return classic;
    const std::string sign = std::signbit(value) ? "-" : "";
    const long double magnitude = std::fabs(value);
    const auto spelled = [&](int count, int rounding) {
        return ShortestForm(sign, DigitsOfMagnitude(magnitude, count, rounding));
    };
    // Where the nearest digits read back as the value, but as a double rounded to the other side
    // of it, one step towards that double is stored instead: the digits on the value's other
    // side then do.
    for (int count = kExtendedDigits + 1; count < kEnoughDigits; ++count)
        for (const int rounding : {FE_TONEAREST, FE_DOWNWARD, FE_UPWARD})
            if (std::string text = spelled(count, rounding); SpellingStores(text, value))
                return text;
    std::string below = spelled(kEnoughDigits, FE_DOWNWARD);
    return SpellingStores(below, value) ? below : spelled(kEnoughDigits, FE_UPWARD);
}

long double ExtendedFromBytes(std::string_view bytes) {
    long double value = 0;
    std::memcpy(&value, bytes.data(), kExtendedBytes);
    uint64_t mantissa = 0;
    uint16_t signAndExponent = 0;
    std::memcpy(&mantissa, bytes.data(), sizeof mantissa);
    std::memcpy(&signAndExponent, bytes.data() + sizeof mantissa, sizeof signAndExponent);
    const int exponent = signAndExponent & kExponentMask;
    const bool integerBit = mantissa >> 63;
    if (exponent == kExponentMask || integerBit == (exponent != 0))
        return value;
    // The processor reads such bytes its own way (or not at all) and the C library prints them
    // another; their text would not store them again. Exponent 0 stands for 1, as in a denormal.
    const long double magnitude =
        std::ldexp(static_cast<long double>(mantissa), std::max(exponent, 1) - kExponentBias - 63);
    return signAndExponent >> 15 ? -magnitude : magnitude;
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

long double StoredExtended(std::string_view spelling) {
    TextLexer lexer(spelling);
    return StoredExtended(lexer.Next());
}

} // namespace platform

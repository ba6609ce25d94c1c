#include "platform/rtl/NumberText.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace platform {

namespace {

// Text of the special values, or nothing for a finite value.
std::optional<std::string> SpecialText(double value) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    return std::nullopt;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Checks the accepted grammar: [sign] digits [. digits] [(e|E) [sign] digits], with at least one
// mantissa digit. std::from_chars alone would also accept "inf", "nan" and hex forms.
bool IsDecimalFloat(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < s.size() && IsDigit(s[i]))
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        size_t expDigits = 0;
        while (i < s.size() && IsDigit(s[i]))
            ++i, ++expDigits;
        if (expDigits == 0)
            return false;
    }
    return i == s.size();
}

// The '.' of a C number text as the process's decimal separator.
std::string WithDecimalSeparator(std::string text) {
    std::replace(text.begin(), text.end(), '.', DecimalSeparator());
    return text;
}

} // namespace

std::string IntToStr(int64_t value) {
    return std::to_string(value);
}

std::string FloatToStrGeneral(double value, int precision, int exponentDigits) {
    if (auto special = SpecialText(value))
        return *special;
    if (value == 0)
        return "0";
    precision = std::clamp(precision, 1, 18);
    // Round to `precision` significant digits first; the exponent decides fixed or scientific.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, value);
    std::string_view text(buf);
    const size_t ePos = text.find('e');
    const int exponent = std::atoi(buf + ePos + 1) + 1; // value = 0.d1d2... * 10^exponent
    std::string digits;
    for (char c : text.substr(0, ePos))
        if (IsDigit(c))
            digits += c;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string out = value < 0 ? "-" : "";
    if (exponent > precision || exponent < -3) {
        out += digits[0];
        if (digits.size() > 1)
            out += "." + digits.substr(1);
        // No '+' in this form; the exponent has at least `exponentDigits` digits.
        std::string power = std::to_string(std::abs(exponent - 1));
        if (power.size() < size_t(exponentDigits))
            power.insert(0, size_t(exponentDigits) - power.size(), '0');
        out += (exponent - 1 < 0 ? "E-" : "E") + power;
    } else if (exponent <= 0) {
        out += "0." + std::string(-exponent, '0') + digits;
    } else {
        if (digits.size() < size_t(exponent))
            digits.append(exponent - digits.size(), '0');
        out += digits.substr(0, exponent);
        if (digits.size() > size_t(exponent))
            out += "." + digits.substr(exponent);
    }
    return out;
}

std::string FloatToStr(double value) {
    return WithDecimalSeparator(FloatToStrGeneral(value, 15));
}

std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits) {
    precision = std::clamp(precision, 1, 18);
    const bool exponentDigits =
        format == TFloatFormat::ffExponent || format == TFloatFormat::ffGeneral;
    digits = std::clamp(digits, 0, exponentDigits ? 4 : 18);
    const std::string decimals = digits > 0 ? "." + std::string(size_t(digits), '0') : "";
    if (format != TFloatFormat::ffGeneral && format != TFloatFormat::ffExponent &&
        std::fabs(value) >= std::pow(10.0, precision))
        format = TFloatFormat::ffExponent;
    switch (format) {
    case TFloatFormat::ffGeneral:
        return WithDecimalSeparator(FloatToStrGeneral(value, precision, digits));
    case TFloatFormat::ffExponent:
        return FormatFloat("0." + std::string(size_t(precision - 1), '0') + "E+" +
                               std::string(size_t(digits), '0'),
                           value);
    case TFloatFormat::ffFixed:
        return FormatFloat("0" + decimals, value);
    case TFloatFormat::ffNumber:
        return FormatFloat("#,##0" + decimals, value);
    }
    return FloatToStr(value);
}

std::string FloatToStrFixed(double value, int decimals) {
    if (auto special = SpecialText(value))
        return *special;
    decimals = std::clamp(decimals, 0, 18);
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    std::string out(buf);
    // A value that rounds to zero prints without a sign.
    if (out[0] == '-' && out.find_first_of("123456789") == std::string::npos)
        out.erase(0, 1);
    return out;
}

std::optional<double> TryStrToFloat(std::string_view written) {
    // The grammar below is the C one: the process's separator must stand where '.' would.
    const char separator = DecimalSeparator();
    if (separator != '.' && written.find('.') != std::string_view::npos)
        return std::nullopt;
    std::string local(written);
    std::replace(local.begin(), local.end(), separator, '.');
    std::string_view text = local;
    // Spaces only: the library's conversion takes no tabs or line ends around the number.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (!IsDecimalFloat(text))
        return std::nullopt;
    const bool negative = text[0] == '-';
    if (text[0] == '+' || negative)
        text.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Too small to represent is zero; too large is no number.
        const size_t e = text.find_first_of("eE");
        if (e == std::string_view::npos || text[e + 1] != '-')
            return std::nullopt;
        value = 0;
    } else if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

double StrToFloat(std::string_view text) {
    if (auto value = TryStrToFloat(text))
        return *value;
    // A pasted page would make the message a page too: the entry is quoted shortened.
    constexpr size_t kMostQuoted = 40;
    throw EConvertError("'" + Utf8Shortened(text, kMostQuoted) +
                        "' is not a valid floating point value");
}

} // namespace platform

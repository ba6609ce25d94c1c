#include "platform/rtl/FormText.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace platform {

namespace {

constexpr size_t kBinaryBytesPerLine = 32;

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

std::string ExtendedText(double value) {
    if (!std::isfinite(value))
        return FloatText(value, TFloatType::ftDouble);
    // A tiny negative value is spelled "-0.000000000000000000", which reads back as -0.0: that
    // must be spelled the same way again.
    if (value == 0 && std::signbit(value))
        return "-" + ExtendedText(0.0);
    // Forms always spell floats with '.', whatever separator the process uses.
    std::string text = FloatToStrF(value, TFloatFormat::ffFixed, 16, 18);
    std::replace(text.begin(), text.end(), DecimalSeparator(), '.');
    return text;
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
        if (cp < 32 || cp == 127) {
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

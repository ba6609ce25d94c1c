#include "platform/rtl/FormText.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/ExtendedText.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/Utf8.h"

#include <charconv>
#include <cmath>

namespace platform {

namespace {

constexpr size_t kBinaryBytesPerLine = 32;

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

std::string FloatTokenText(const FormToken &token) {
    const double value = token.value;
    long double extended = value;
    if (token.floatKind == TValueType::vaExtended && token.stored.size() == kExtendedBytes)
        extended = ExtendedFromBytes(token.stored);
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
        // The text form stores the double as an extended value: spelled as that value, the text
        // converts back to itself. The class library's spelling where it brings the same double
        // back (as it writes doubles), otherwise the shortest digits that do.
        const std::string classic = ClassicExtendedText(extended);
        return ExtendedText(StoredExtended(SpellingReadsBackAs(classic, value)
                                               ? classic
                                               : FloatText(value, TFloatType::ftDouble)));
    }
    default:
        return ExtendedText(extended);
    }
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

#include "platform/rtl/TextLexer.h"

#include "platform/rtl/ExtendedText.h"
#include "platform/rtl/Utf8.h"
#include "platform/rtl/WesternCodePage.h"

#include <array>
#include <charconv>
#include <cmath>

namespace platform {

namespace {

constexpr bool IsAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
// The characters that go on a name, looked up rather than compared: names are most tokens.
constexpr auto kNameChars = [] {
    std::array<bool, 256> table{};
    for (size_t c = 0; c < table.size(); ++c)
        table[c] = IsAlpha(char(c)) || IsDigit(char(c));
    return table;
}();
bool IsNameChar(char c) {
    return kNameChars[uint8_t(c)];
}
// One letter after a number names the type it was written from: single, currency, date.
bool IsTypeSuffix(char c) {
    return c == 's' || c == 'S' || c == 'c' || c == 'C' || c == 'd' || c == 'D';
}

// The kind of a float written with a type letter.
TValueType SuffixKind(char c) {
    switch (c | 0x20) {
    case 's':
        return TValueType::vaSingle;
    case 'c':
        return TValueType::vaCurrency;
    default:
        return TValueType::vaDate;
    }
}

// The kind a string is stored as, chosen as the class library's conversion chooses it: ASCII in
// one byte per character, other text in whichever of UTF-8 and UTF-16 is shorter (UTF-16 when
// they are even). `ascii` says the scan already knows there is no byte above 127.
TValueType StringKind(std::string_view text, bool ascii) {
    if (ascii)
        return text.size() > 255 ? TValueType::vaLString : TValueType::vaString;
    // Every character is one UTF-16 unit but those of four UTF-8 bytes, which are two; counting
    // lead bytes counts characters.
    size_t units = 0;
    for (const char c : text)
        units += (uint8_t(c) & 0xC0) != 0x80 ? 1 + (uint8_t(c) >= 0xF0) : 0;
    return text.size() < 2 * units ? TValueType::vaUTF8String : TValueType::vaWString;
}

bool IsHighSurrogate(uint64_t code) {
    return code >= 0xD800 && code <= 0xDBFF;
}
bool IsLowSurrogate(uint64_t code) {
    return code >= 0xDC00 && code <= 0xDFFF;
}

int HexValue(char c) {
    if (IsDigit(c))
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

void RaiseFormError(const char *positionName, const EFormSyntax &error) {
    throw EReadError(std::string("Error reading form at ") + positionName + " " +
                     std::to_string(error.Line()) + ": " + error.Message());
}

TextLexer::TextLexer(std::string_view text) : text_(text) {
    // Editors may start a UTF-8 file with a byte-order mark.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF")
        pos_ = 3;
}

void TextLexer::Fail(const std::string &message) const {
    throw EFormSyntax(message, line_);
}

const FormToken &TextLexer::Peek() {
    if (!peeked_) {
        Scan(next_);
        peeked_ = true;
    }
    return next_;
}

FormToken &TextLexer::Next() {
    Peek();
    peeked_ = false;
    line_of_last_ = next_.line;
    return next_;
}

void TextLexer::SkipBlanks() {
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (c == '\n')
            ++line_;
        else if (c != ' ' && c != '\t' && c != '\r')
            return;
        ++pos_;
    }
}

// Scans into the token in place, so its storage serves again.
void TextLexer::Scan(FormToken &t) {
    SkipBlanks();
    t.Reset(line_);
    if (pos_ >= text_.size())
        return;
    const char c = text_[pos_];
    if (IsAlpha(c)) {
        t.kind = FormToken::Symbol;
        const size_t start = pos_;
        while (true) {
            while (pos_ < text_.size() && IsNameChar(text_[pos_]))
                ++pos_;
            if (pos_ + 1 < text_.size() && text_[pos_] == '.' && IsAlpha(text_[pos_ + 1]))
                ++pos_;
            else
                break;
        }
        t.text.assign(text_.substr(start, pos_ - start));
        if (t.text.size() == 3 && (t.text == "NaN" || t.text == "Inf")) {
            t.kind = FormToken::Float;
            t.value = t.text == "NaN" ? NAN : INFINITY;
        }
        return;
    }
    if (IsDigit(c) || c == '$' || c == '-' || c == '+')
        return ScanNumber(t);
    if (c == '\'' || c == '#')
        return ScanString(t);
    if (c == '{')
        return ScanBinary(t);
    if (std::string_view("=:()[]<>,").find(c) != std::string_view::npos) {
        ++pos_;
        t.kind = FormToken::Char;
        t.punct = c;
        return;
    }
    Fail(c >= 32 && c < 127 ? std::string("Invalid character '") + c + "'"
                            : "Invalid character #" + std::to_string(uint8_t(c)));
}

void TextLexer::ScanNumber(FormToken &t) {
    const size_t start = pos_;
    const bool negative = text_[pos_] == '-';
    if (text_[pos_] == '-' || text_[pos_] == '+')
        ++pos_;
    if (text_.substr(pos_, 3) == "Inf" &&
        (pos_ + 3 >= text_.size() || !(IsAlpha(text_[pos_ + 3]) || IsDigit(text_[pos_ + 3])))) {
        pos_ += 3;
        t.kind = FormToken::Float;
        t.value = negative ? -INFINITY : INFINITY;
        return;
    }
    if (pos_ < text_.size() && text_[pos_] == '$') {
        ++pos_;
        uint64_t v = 0;
        size_t digits = 0;
        for (int d; pos_ < text_.size() && (d = HexValue(text_[pos_])) >= 0; ++pos_, ++digits) {
            if (v >> 60)
                Fail("Number out of range");
            v = v * 16 + uint64_t(d);
        }
        if (digits == 0)
            Fail("Invalid number");
        if (v > uint64_t(INT64_MAX) + (negative ? 1 : 0))
            Fail("Number out of range");
        t.kind = FormToken::Integer;
        t.integer = negative ? int64_t(0 - v) : int64_t(v);
        return;
    }
    const auto skipDigits = [&] {
        const size_t from = pos_;
        while (pos_ < text_.size() && IsDigit(text_[pos_]))
            ++pos_;
        return pos_ - from;
    };
    bool isFloat = false;
    size_t mantissaDigits = skipDigits();
    if (pos_ < text_.size() && text_[pos_] == '.') {
        isFloat = true;
        ++pos_;
        mantissaDigits += skipDigits();
    }
    bool wellFormed = mantissaDigits > 0;
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
        isFloat = true;
        ++pos_;
        if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-'))
            ++pos_;
        wellFormed = skipDigits() > 0 && wellFormed;
    }
    std::string_view number = text_.substr(start, pos_ - start);
    if (number.front() == '+')
        number.remove_prefix(1);
    const auto wordChar = [&](size_t at) { return at < text_.size() && IsNameChar(text_[at]); };
    char suffix = 0;
    if (pos_ < text_.size() && IsTypeSuffix(text_[pos_]) && !wordChar(pos_ + 1))
        suffix = text_[pos_++];
    else if (pos_ < text_.size() && (IsAlpha(text_[pos_]) || text_[pos_] == '.'))
        Fail("Invalid number");
    if (!wellFormed)
        Fail("Invalid number");
    t.kind = isFloat || suffix ? FormToken::Float : FormToken::Integer;
    if (t.kind == FormToken::Integer) {
        const char *last = number.data() + number.size();
        const auto [end, ec] = std::from_chars(number.data(), last, t.integer);
        if (ec == std::errc::result_out_of_range)
            Fail("Number out of range");
        if (ec != std::errc() || end != last)
            Fail("Invalid number");
        return;
    }
    t.floatKind = suffix ? SuffixKind(suffix) : TValueType::vaExtended;
    t.stored = number;
    ReadFloatValue(t);
}

// The value of a float token from its spelling, parsed once for its kind. What is too small for
// the kind reads as its nearest value (zero at the least); what is too large is refused, except
// that a plain float only needs to fit the extended range of a stored value.
void TextLexer::ReadFloatValue(FormToken &t) const {
    const std::string_view number = t.stored;
    const char *last = number.data() + number.size();
    switch (t.floatKind) {
    case TValueType::vaSingle: {
        float single = 0;
        if (std::from_chars(number.data(), last, single).ec != std::errc())
            single = float(ReadExtendedChecked(number));
        if (std::isinf(single))
            Fail("Number out of range");
        t.value = single;
        return;
    }
    case TValueType::vaCurrency: {
        const long double count = std::rint(ReadExtendedChecked(number));
        if (!(count >= -0x1p63L && count < 0x1p63L))
            Fail("Number out of range");
        t.integer = int64_t(count);
        t.value = CurrencyValue(t.integer);
        return;
    }
    default:
        if (std::from_chars(number.data(), last, t.value).ec == std::errc())
            return;
        t.value = double(ReadExtendedChecked(number));
        t.beyondDouble = std::isinf(t.value);
        if (t.beyondDouble && t.floatKind == TValueType::vaDate)
            Fail("Number out of range");
    }
}

long double TextLexer::ReadExtendedChecked(std::string_view number) const {
    bool overflow = false;
    const long double value = ReadExtended(number, overflow);
    if (overflow)
        Fail("Number out of range");
    return value;
}

// 'quoted' segments and #n codes, joined; a '+' between two strings continues the string. A
// character beyond 16 bits may come as the codes of its two UTF-16 halves, even across a '+'.
void TextLexer::ScanString(FormToken &t) {
    t.kind = FormToken::String;
    bool ascii = true;
    uint32_t high = 0; // the first half of a character whose second half comes next
    const auto badCode = [&] { Fail("Invalid character code in string"); };
    while (true) {
        if (pos_ < text_.size() && text_[pos_] == '\'') {
            if (high)
                badCode();
            ++pos_;
            while (true) {
                const size_t run = pos_;
                while (pos_ < text_.size() && uint8_t(text_[pos_]) < 0x80 && text_[pos_] != '\'' &&
                       text_[pos_] != '\n' && text_[pos_] != '\r')
                    ++pos_;
                t.text.append(text_.substr(run, pos_ - run));
                if (pos_ >= text_.size() || text_[pos_] == '\n' || text_[pos_] == '\r')
                    Fail("Unterminated string");
                const char c = text_[pos_];
                if (c == '\'') {
                    if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
                        t.text += '\'';
                        pos_ += 2;
                        continue;
                    }
                    ++pos_;
                    break;
                }
                // Bytes that are not UTF-8 come from files saved in the western code page.
                ascii = false;
                const size_t n = Utf8SequenceLength(text_, pos_);
                if (n == 0)
                    AppendUtf8(t.text, WesternCodePoint(uint8_t(c)));
                else
                    t.text.append(text_.substr(pos_, n));
                pos_ += n ? n : 1;
            }
        } else if (pos_ < text_.size() && text_[pos_] == '#') {
            ++pos_;
            uint64_t code = 0;
            size_t digits = 0;
            const bool hex = pos_ < text_.size() && text_[pos_] == '$';
            pos_ += hex ? 1 : 0;
            for (int d; pos_ < text_.size() &&
                        (d = hex ? HexValue(text_[pos_])
                                 : (IsDigit(text_[pos_]) ? text_[pos_] - '0' : -1)) >= 0;
                 ++pos_, ++digits)
                if ((code = code * (hex ? 16 : 10) + uint64_t(d)) > 0x10FFFF)
                    badCode();
            if (digits == 0 || IsLowSurrogate(code) != (high != 0))
                badCode();
            if (IsHighSurrogate(code)) {
                high = uint32_t(code);
                continue;
            }
            if (high)
                code = 0x10000 + ((high - 0xD800) << 10) + (code - 0xDC00);
            high = 0;
            ascii = ascii && code < 0x80;
            AppendUtf8(t.text, uint32_t(code));
        } else {
            // A '+' after the string, across blanks and lines, joins the next string to it.
            const size_t save = pos_;
            const int saveLine = line_;
            SkipBlanks();
            if (pos_ < text_.size() && text_[pos_] == '+') {
                ++pos_;
                SkipBlanks();
                if (pos_ < text_.size() && (text_[pos_] == '\'' || text_[pos_] == '#'))
                    continue;
                Fail("String expected after '+'");
            }
            pos_ = save;
            line_ = saveLine;
            if (high)
                badCode();
            break;
        }
    }
    t.stringKind = StringKind(t.text, ascii);
}

void TextLexer::ScanBinary(FormToken &t) {
    t.kind = FormToken::Binary;
    ++pos_;
    int high = -1;
    while (true) {
        SkipBlanks();
        if (pos_ >= text_.size())
            Fail("Unterminated binary value");
        const char c = text_[pos_++];
        if (c == '}')
            break;
        const int d = HexValue(c);
        if (d < 0)
            Fail("Invalid binary value");
        if (high < 0) {
            high = d;
        } else {
            t.bytes.push_back(uint8_t(high * 16 + d));
            high = -1;
        }
    }
    if (high >= 0)
        Fail("Odd number of hexadecimal digits in binary value");
}

} // namespace platform

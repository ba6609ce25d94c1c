#include "platform/rtl/TextLexer.h"

#include "platform/rtl/Utf8.h"
#include "platform/rtl/WesternCodePage.h"

#include <charconv>
#include <cmath>

namespace platform {

namespace {

bool IsAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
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
// they are even).
TValueType StringKind(std::string_view text) {
    size_t units = 0;
    bool ascii = true;
    for (size_t i = 0; i < text.size(); i += Utf8SequenceLength(text, i)) {
        ascii = ascii && uint8_t(text[i]) < 0x80;
        units += Utf8SequenceLength(text, i) == 4 ? 2 : 1;
    }
    if (ascii)
        return text.size() > 255 ? TValueType::vaLString : TValueType::vaString;
    return text.size() < 2 * units ? TValueType::vaUTF8String : TValueType::vaWString;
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
        next_ = Scan();
        peeked_ = true;
    }
    return next_;
}

FormToken TextLexer::Next() {
    Peek();
    peeked_ = false;
    line_of_last_ = next_.line;
    return std::move(next_);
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

FormToken TextLexer::Scan() {
    SkipBlanks();
    FormToken t;
    t.line = line_;
    if (pos_ >= text_.size())
        return t;
    const char c = text_[pos_];
    if (IsAlpha(c)) {
        t.kind = FormToken::Symbol;
        while (true) {
            const size_t start = pos_;
            while (pos_ < text_.size() && (IsAlpha(text_[pos_]) || IsDigit(text_[pos_])))
                ++pos_;
            t.text.append(text_.substr(start, pos_ - start));
            if (pos_ + 1 < text_.size() && text_[pos_] == '.' && IsAlpha(text_[pos_ + 1]))
                t.text += text_[pos_++];
            else
                break;
        }
        if (t.text == "NaN" || t.text == "Inf") {
            t.kind = FormToken::Float;
            t.value = t.text == "NaN" ? NAN : INFINITY;
            t.number = t.value;
        }
        return t;
    }
    if (IsDigit(c) || c == '$' || c == '-' || c == '+')
        return ScanNumber();
    if (c == '\'' || c == '#')
        return ScanString();
    if (c == '{')
        return ScanBinary();
    if (std::string_view("=:()[]<>,").find(c) != std::string_view::npos) {
        ++pos_;
        t.kind = FormToken::Char;
        t.punct = c;
        return t;
    }
    Fail(c >= 32 && c < 127 ? std::string("Invalid character '") + c + "'"
                            : "Invalid character #" + std::to_string(uint8_t(c)));
}

FormToken TextLexer::ScanNumber() {
    FormToken t;
    t.line = line_;
    const size_t start = pos_;
    const bool negative = text_[pos_] == '-';
    if (text_[pos_] == '-' || text_[pos_] == '+')
        ++pos_;
    if (text_.substr(pos_, 3) == "Inf" &&
        (pos_ + 3 >= text_.size() || !(IsAlpha(text_[pos_ + 3]) || IsDigit(text_[pos_ + 3])))) {
        pos_ += 3;
        t.kind = FormToken::Float;
        t.value = negative ? -INFINITY : INFINITY;
        t.number = t.value;
        return t;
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
        return t;
    }
    bool isFloat = false;
    while (pos_ < text_.size() && IsDigit(text_[pos_]))
        ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '.') {
        isFloat = true;
        ++pos_;
        while (pos_ < text_.size() && IsDigit(text_[pos_]))
            ++pos_;
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
        isFloat = true;
        ++pos_;
        if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-'))
            ++pos_;
    }
    while (pos_ < text_.size() && IsDigit(text_[pos_]))
        ++pos_;
    std::string_view number = text_.substr(start, pos_ - start);
    if (number.front() == '+')
        number.remove_prefix(1);
    const auto wordChar = [&](size_t at) {
        return at < text_.size() && (IsAlpha(text_[at]) || IsDigit(text_[at]));
    };
    char suffix = 0;
    if (pos_ < text_.size() && IsTypeSuffix(text_[pos_]) && !wordChar(pos_ + 1))
        suffix = text_[pos_++];
    else if (pos_ < text_.size() && (IsAlpha(text_[pos_]) || text_[pos_] == '.'))
        Fail("Invalid number");
    const auto parse = [&](auto &value) {
        const char *last = number.data() + number.size();
        const auto [end, ec] = std::from_chars(number.data(), last, value);
        if (ec == std::errc::result_out_of_range)
            Fail("Number out of range");
        if (ec != std::errc() || end != last)
            Fail("Invalid number");
    };
    t.kind = isFloat || suffix ? FormToken::Float : FormToken::Integer;
    if (t.kind == FormToken::Integer) {
        parse(t.integer);
        return t;
    }
    // Every digit is kept for the 10-byte extended value; a double property reads the value
    // rounded once from the text, not twice through the extended one.
    parse(t.number);
    t.floatKind = suffix ? SuffixKind(suffix) : TValueType::vaExtended;
    const char *last = number.data() + number.size();
    if (t.floatKind == TValueType::vaCurrency)
        t.value = CurrencyValue(t.number);
    else if (std::from_chars(number.data(), last, t.value).ec != std::errc())
        t.value = double(t.number); // beyond a double: infinite or zero
    return t;
}

// 'quoted' segments and #n codes, joined; a '+' between two strings continues the string.
FormToken TextLexer::ScanString() {
    FormToken t;
    t.kind = FormToken::String;
    t.line = line_;
    while (true) {
        if (pos_ < text_.size() && text_[pos_] == '\'') {
            ++pos_;
            while (true) {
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
                if (uint8_t(c) < 0x80) {
                    t.text += c;
                    ++pos_;
                } else {
                    // Bytes that are not UTF-8 come from files saved in the western code page.
                    const size_t n = Utf8SequenceLength(text_, pos_);
                    if (n == 0)
                        AppendUtf8(t.text, WesternCodePoint(uint8_t(c)));
                    else
                        t.text.append(text_.substr(pos_, n));
                    pos_ += n ? n : 1;
                }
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
                    Fail("Invalid character code in string");
            if (digits == 0 || (code >= 0xD800 && code <= 0xDFFF))
                Fail("Invalid character code in string");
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
            break;
        }
    }
    t.stringKind = StringKind(t.text);
    return t;
}

FormToken TextLexer::ScanBinary() {
    FormToken t;
    t.kind = FormToken::Binary;
    t.line = line_;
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
    return t;
}

} // namespace platform

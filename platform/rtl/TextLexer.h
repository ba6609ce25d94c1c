// The tokens of the text form format.
#pragma once

#include "platform/rtl/Exceptions.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The kinds of value a form stream holds, as readers peek at them.
enum class TValueType {
    vaNull, // the end of a list
    vaList,
    vaInt32,
    vaInt64,
    vaExtended,   // a float without a type letter
    vaSingle,     // 1.5s
    vaCurrency,   // 12c: the raw number of ten-thousandths
    vaDate,       // 1.5d
    vaDouble,     // only in binary forms, from writers that store plain floats as doubles
    vaString,     // one byte per character, up to 255 (ASCII when made from text)
    vaLString,    // one byte per character, longer
    vaWString,    // non-ASCII, where UTF-8 would not be shorter than UTF-16
    vaUTF8String, // non-ASCII, where UTF-8 is shorter
    vaIdent,
    vaFalse,
    vaTrue,
    vaNil,
    vaSet,
    vaCollection,
    vaBinary
};

/// A syntax error at a line of a form text; the reader adds where it was reading.
class EFormSyntax : public EReadError {
public:
    EFormSyntax(const std::string &message, int line) : EReadError(message), line_(line) {}
    int Line() const { return line_; }

private:
    int line_;
};

/// One token of the text form.
struct FormToken {
    enum Kind { End, Symbol, Integer, Float, String, Binary, Char } kind = End;
    TValueType floatKind = TValueType::vaExtended;
    TValueType stringKind = TValueType::vaString;
    bool beyondDouble = false; // Float: finite as stored, but beyond a double's range
    char punct = 0;            // Char: = : ( ) [ ] < > ,
    int line = 1;              // of a text form; the byte offset in a binary form
    std::string text;          // symbol (may be dotted), decoded string (UTF-8)
    // Float: where the number stands in the form being read, for a conversion that keeps every
    // digit: its spelling without the type letter in a text, its stored bytes in a binary form.
    std::string_view stored;
    int64_t integer = 0;        // Integer; a currency Float's whole count of ten-thousandths
    double value = 0;           // Float as a property reads it
    std::vector<uint8_t> bytes; // Binary

    /// Makes the token an End at `at`, keeping its storage for the token scanned into it next.
    void Reset(int at) {
        kind = End;
        floatKind = TValueType::vaExtended;
        stringKind = TValueType::vaString;
        beyondDouble = false;
        punct = 0;
        line = at;
        text.clear();
        stored = {};
        integer = 0;
        value = 0;
        bytes.clear();
    }
};
/// Raises the EReadError of a syntax error met outside any component ("Error reading form at
/// line 3: ..."), `positionName` saying what the position counts.
[[noreturn]] void RaiseFormError(const char *positionName, const EFormSyntax &error);

/// Said where a form starts a component that builds on another form's: the reader makes each
/// component from its class alone.
inline constexpr char kInheritedFormsMessage[] =
    "The form uses inherited or inline components, which this reader does not read";

/// What a currency's raw count of ten-thousandths is worth as a float.
inline double CurrencyValue(int64_t raw) {
    return double(raw) / 10000;
}

/// Where a form reader takes its tokens from: a text form, or a binary form spelled as the same
/// tokens. Both raise EFormSyntax at what is not a form.
class FormTokenSource {
public:
    virtual ~FormTokenSource() = default;
    /// The next token, without taking it.
    virtual const FormToken &Peek() = 0;
    /// Takes the next token: it stays as it is until the next Peek or Next, and the caller may
    /// move what it holds out of it.
    virtual FormToken &Next() = 0;
    /// Where the token last taken stands (see PositionName).
    virtual int Line() const = 0;
    /// What the positions of tokens count: "line" or "offset".
    virtual const char *PositionName() const = 0;
};

/// Splits a form text into tokens with their line numbers; raises EFormSyntax for text that is
/// not a token (bad characters, unterminated strings, bad hexadecimal, numbers out of range).
/// A number may end in one type letter (s, c or d), which makes it a float of that kind, read
/// once: the nearest single for s, the nearest whole count of ten-thousandths for c, the nearest
/// double otherwise. String bytes that are not UTF-8 are read as the platform's western code
/// page; #n codes of a high and a low surrogate make one character.
class TextLexer final : public FormTokenSource {
public:
    /// A lexer at the start of the text, after a UTF-8 byte-order mark if there is one.
    explicit TextLexer(std::string_view text);

    const FormToken &Peek() override;
    FormToken &Next() override;
    int Line() const override { return line_of_last_; }
    const char *PositionName() const override { return "line"; }

private:
    void Scan(FormToken &t);
    void SkipBlanks();
    void ScanNumber(FormToken &t);
    void ReadFloatValue(FormToken &t) const;
    long double ReadExtendedChecked(std::string_view number) const;
    void ScanString(FormToken &t);
    void ScanBinary(FormToken &t);
    [[noreturn]] void Fail(const std::string &message) const;

    std::string_view text_;
    size_t pos_ = 0;
    int line_ = 1;
    int line_of_last_ = 1;
    bool peeked_ = false;
    FormToken next_;
};

} // namespace platform

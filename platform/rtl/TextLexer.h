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
    vaExtended,
    vaString,     // up to 255 characters, none above 255
    vaLString,    // longer, none above 255
    vaWString,    // characters above 255 written as #n codes
    vaUTF8String, // non-ASCII text written as it stands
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
    std::string text;    // symbol (may be dotted), decoded string (UTF-8), float as spelled
    int64_t integer = 0; // Integer
    double number = 0;   // Float
    TValueType stringKind = TValueType::vaString;
    std::vector<uint8_t> bytes; // Binary
    char punct = 0;             // Char: = : ( ) [ ] < > ,
    int line = 1;
};

/// Splits a form text into tokens with their line numbers; raises EFormSyntax for text that is
/// not a token (bad characters, unterminated strings, bad hexadecimal, numbers out of range).
/// A number may end in one type letter (s, c or d); string bytes that are not UTF-8 are read
/// as the Windows western code page.
class TextLexer {
public:
    /// A lexer at the start of the text, after a UTF-8 byte-order mark if there is one.
    explicit TextLexer(std::string_view text);

    /// The next token, without taking it.
    const FormToken &Peek();
    /// Takes the next token.
    FormToken Next();
    /// The line of the token last taken.
    int Line() const { return line_of_last_; }

private:
    FormToken Scan();
    void SkipBlanks();
    FormToken ScanNumber();
    FormToken ScanString();
    FormToken ScanBinary();
    [[noreturn]] void Fail(const std::string &message) const;

    std::string_view text_;
    size_t pos_ = 0;
    int line_ = 1;
    int line_of_last_ = 1;
    bool peeked_ = false;
    FormToken next_;
};

} // namespace platform

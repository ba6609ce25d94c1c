// Text form to binary form: the text's tokens, value by value, into tagged bytes.
#include "platform/rtl/BinaryForm.h"
#include "platform/rtl/BinaryValueTag.h"
#include "platform/rtl/ExtendedText.h"
#include "platform/rtl/TextLexer.h"
#include "platform/rtl/TypeInfo.h"
#include "platform/rtl/Utf8.h"

#include <bit>
#include <limits>

namespace platform {

namespace {

static_assert(std::numeric_limits<long double>::digits == 64,
              "extended values are written from the 80-bit long double");

class TextToBinary {
public:
    explicit TextToBinary(std::string_view text) : lexer_(text) {}

    std::string Convert() {
        out_ = kBinaryFormSignature;
        Component();
        if (lexer_.Peek().kind != FormToken::End)
            Fail("Text after the end of the form");
        return out_;
    }

private:
    using Tag = TBinaryValueTag;

    [[noreturn]] void Fail(const std::string &message) {
        throw EFormSyntax(message, lexer_.Peek().line);
    }
    bool AtKeyword(std::string_view word) {
        const FormToken &t = lexer_.Peek();
        return t.kind == FormToken::Symbol && SameText(t.text, word);
    }
    bool AtChar(char punct) {
        const FormToken &t = lexer_.Peek();
        return t.kind == FormToken::Char && t.punct == punct;
    }
    FormToken &Take(FormToken::Kind kind, const char *what) {
        if (lexer_.Peek().kind != kind)
            Fail(lexer_.Peek().kind == FormToken::End ? "Unexpected end of input"
                                                      : std::string(what) + " expected");
        return lexer_.Next();
    }
    void Expect(char punct) {
        if (!AtChar(punct))
            Fail(std::string("'") + punct + "' expected");
        lexer_.Next();
    }
    void Enter() {
        if (++depth_ > kMaxFormDepth)
            Fail("Nesting too deep");
    }

    void Put(Tag tag) { out_ += char(tag); }
    void PutBytes(const void *data, size_t size) {
        out_.append(static_cast<const char *>(data), size);
    }
    template <class T> void PutLittle(T value) {
        for (size_t i = 0; i < sizeof(T); ++i)
            out_ += char(uint64_t(value) >> (8 * i));
    }
    void PutShortString(const std::string &text) {
        if (text.size() > 255)
            Fail("Name longer than 255 characters");
        out_ += char(text.size());
        out_ += text;
    }
    void PutLength(size_t size) {
        if (size > size_t(std::numeric_limits<int32_t>::max()))
            Fail("Value too long");
        PutLittle(int32_t(size));
    }

    void Component() {
        if (!AtKeyword("object"))
            Fail("'object' expected");
        lexer_.Next();
        Enter();
        std::string name, className = Take(FormToken::Symbol, "Class name").text;
        if (AtChar(':')) {
            lexer_.Next();
            name = className;
            className = Take(FormToken::Symbol, "Class name").text;
        }
        PutShortString(className);
        PutShortString(name);
        while (lexer_.Peek().kind == FormToken::Symbol && !AtKeyword("object") && !AtKeyword("end"))
            Property();
        Put(Tag::Null);
        while (AtKeyword("object"))
            Component();
        Put(Tag::Null);
        if (!AtKeyword("end"))
            Fail("'end' expected");
        lexer_.Next();
        --depth_;
    }

    void Property() {
        PutShortString(lexer_.Next().text);
        Expect('=');
        Value();
    }

    void Value() {
        Enter();
        const FormToken &t = lexer_.Next();
        switch (t.kind) {
        case FormToken::Integer:
            Integer(t.integer);
            break;
        case FormToken::Float:
            Float(t);
            break;
        case FormToken::String:
            String(t.text, t.stringKind);
            break;
        case FormToken::Binary:
            Put(Tag::Binary);
            PutLength(t.bytes.size());
            PutBytes(t.bytes.data(), t.bytes.size());
            break;
        case FormToken::Symbol:
            // Only the spellings the writer uses take the short tags, so text comes back as it
            // went in.
            if (t.text == "True" || t.text == "False" || t.text == "nil") {
                Put(t.text == "True" ? Tag::True : t.text == "False" ? Tag::False : Tag::Nil);
            } else {
                Put(Tag::Ident);
                PutShortString(t.text);
            }
            break;
        case FormToken::Char:
            Bracketed(t.punct);
            break;
        case FormToken::End:
            Fail("Unexpected end of input");
        }
        --depth_;
    }

    void Integer(int64_t value) {
        const auto fits = [&](auto type) {
            using T = decltype(type);
            return value >= std::numeric_limits<T>::min() && value <= std::numeric_limits<T>::max();
        };
        if (fits(int8_t{})) {
            Put(Tag::Int8);
            PutLittle(int8_t(value));
        } else if (fits(int16_t{})) {
            Put(Tag::Int16);
            PutLittle(int16_t(value));
        } else if (fits(int32_t{})) {
            Put(Tag::Int32);
            PutLittle(int32_t(value));
        } else {
            Put(Tag::Int64);
            PutLittle(value);
        }
    }

    // Plain floats are extended, as the 32-bit class library writes them; a type letter keeps
    // the kind it names. The lexer has read each value as a property reads it.
    void Float(const FormToken &t) {
        switch (t.floatKind) {
        case TValueType::vaSingle:
            Put(Tag::Single);
            PutLittle(std::bit_cast<uint32_t>(float(t.value)));
            break;
        case TValueType::vaDate:
            Put(Tag::Date);
            PutLittle(std::bit_cast<uint64_t>(t.value));
            break;
        case TValueType::vaCurrency:
            Put(Tag::Currency);
            PutLittle(t.integer);
            break;
        default: {
            Put(Tag::Extended);
            const long double extended = StoredExtended(t);
            PutBytes(&extended, 10);
        }
        }
    }

    // The lexer has chosen the kind: one-byte strings are ASCII, the rest UTF-16 or UTF-8.
    void String(const std::string &text, TValueType kind) {
        switch (kind) {
        case TValueType::vaString:
            Put(Tag::String);
            out_ += char(text.size());
            out_ += text;
            break;
        case TValueType::vaLString:
            Put(Tag::LString);
            PutLength(text.size());
            out_ += text;
            break;
        case TValueType::vaWString: {
            const std::u16string wide = Utf8ToUtf16(text);
            Put(Tag::WString);
            PutLength(wide.size());
            for (char16_t unit : wide)
                PutLittle(uint16_t(unit));
            break;
        }
        default:
            Put(Tag::UTF8String);
            PutLength(text.size());
            out_ += text;
        }
    }

    void Bracketed(char punct) {
        switch (punct) {
        case '(':
            Put(Tag::List);
            while (!AtChar(')'))
                Value();
            lexer_.Next();
            Put(Tag::Null);
            break;
        case '[':
            Put(Tag::Set);
            if (!AtChar(']'))
                while (true) {
                    PutShortString(Take(FormToken::Symbol, "Set element").text);
                    if (AtChar(']'))
                        break;
                    Expect(',');
                }
            lexer_.Next();
            out_ += '\0';
            break;
        case '<':
            Put(Tag::Collection);
            while (!AtChar('>')) {
                if (!AtKeyword("item"))
                    Fail("'item' expected");
                lexer_.Next();
                Put(Tag::List);
                while (!AtKeyword("end")) {
                    if (lexer_.Peek().kind != FormToken::Symbol)
                        Fail("Property name expected");
                    Property();
                }
                lexer_.Next();
                Put(Tag::Null);
            }
            lexer_.Next();
            Put(Tag::Null);
            break;
        default:
            Fail("Invalid value");
        }
    }

    TextLexer lexer_;
    std::string out_;
    int depth_ = 0;
};

} // namespace

std::string ObjectTextToBinary(std::string_view text) {
    try {
        return TextToBinary(text).Convert();
    } catch (const EFormSyntax &e) {
        RaiseFormError("line", e);
    }
}

} // namespace platform

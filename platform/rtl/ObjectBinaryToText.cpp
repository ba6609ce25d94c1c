// Binary form to text form: the binary form's tokens laid out as the form writer lays out text,
// each value spelled as the class library's text spells it.
#include "platform/rtl/BinaryForm.h"
#include "platform/rtl/BinaryFormTokens.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormText.h"

namespace platform {

namespace {

// Text may outgrow its bytes by this factor (indentation, #n codes, hexadecimal) plus a margin;
// beyond, the bytes are taken for a stream built to demand huge text.
constexpr size_t kTextPerByte = 32;
constexpr size_t kTextMargin = size_t(1) << 20;
// Between the names of a set; a view, so a long set does not measure it at every name.
constexpr std::string_view kSetSeparator = ", ";

class BinaryToText {
public:
    explicit BinaryToText(std::string_view bytes)
        : tokens_(bytes), limit_(kTextPerByte * bytes.size() + kTextMargin) {}

    std::string Convert() {
        Component(0);
        tokens_.Next(); // the end, or the error of bytes after it
        return std::move(out_);
    }

private:
    void Indent(int level) { out_.append(size_t(2 * level), ' '); }
    void NewLine(int level) {
        out_ += '\n';
        Indent(level);
    }

    void Bound() {
        if (out_.size() > limit_)
            throw EFormSyntax("The text form would be longer than " + std::to_string(limit_) +
                                  " bytes",
                              tokens_.Line());
    }
    bool AtChar(char punct) {
        const FormToken &t = tokens_.Peek();
        return t.kind == FormToken::Char && t.punct == punct;
    }
    bool AtSymbol(const char *text) {
        const FormToken &t = tokens_.Peek();
        return t.kind == FormToken::Symbol && t.text == text;
    }

    void Component(int level) {
        tokens_.Next(); // object
        Indent(level);
        out_ += "object ";
        out_ += tokens_.Next().text;
        if (AtChar(':')) {
            tokens_.Next();
            out_ += ": ";
            out_ += tokens_.Next().text;
        }
        out_ += '\n';
        while (!AtSymbol("object") && !AtSymbol("end"))
            Property(level + 1);
        while (AtSymbol("object"))
            Component(level + 1);
        tokens_.Next();
        Indent(level);
        out_ += "end\n";
    }

    // A property on its line at indentation `level`.
    void Property(int level) {
        Indent(level);
        out_ += tokens_.Next().text;
        out_ += " = ";
        tokens_.Next(); // =
        Value(level, 0);
        out_ += '\n';
        Bound();
    }

    // A value of a property at `level`, `listDepth` lists deep.
    void Value(int level, int listDepth) {
        const FormToken &t = tokens_.Next();
        switch (t.kind) {
        case FormToken::Integer:
            out_ += std::to_string(t.integer);
            break;
        case FormToken::Float:
            out_ += FloatTokenText(t);
            break;
        case FormToken::String:
            out_ += QuotedText(t.text);
            break;
        case FormToken::Binary:
            out_ += BinaryText(t.bytes, std::string(size_t(2 * (level + 1 + listDepth)), ' '));
            break;
        case FormToken::Symbol:
            out_ += t.text;
            break;
        case FormToken::Char:
            Bracketed(t.punct, level, listDepth);
            break;
        case FormToken::End:
            break; // the tokens raise before this
        }
        Bound();
    }

    void Bracketed(char punct, int level, int listDepth) {
        out_ += punct;
        if (punct == '(') {
            while (!AtChar(')')) {
                NewLine(level + 1 + listDepth);
                Value(level, listDepth + 1);
            }
        } else if (punct == '[') {
            while (!AtChar(']')) {
                const FormToken &t = tokens_.Next();
                if (t.kind == FormToken::Char)
                    out_ += kSetSeparator;
                else
                    out_ += t.text;
            }
        } else {
            while (!AtChar('>')) {
                tokens_.Next(); // item
                NewLine(level + 1);
                out_ += "item\n";
                while (!AtSymbol("end"))
                    Property(level + 2);
                tokens_.Next();
                Indent(level + 1);
                out_ += "end";
            }
        }
        out_ += tokens_.Next().punct;
    }

    BinaryFormTokens tokens_;
    size_t limit_;
    std::string out_;
};

} // namespace

std::string ObjectBinaryToText(std::string_view bytes) {
    try {
        return BinaryToText(bytes).Convert();
    } catch (const EFormSyntax &e) {
        RaiseFormError("offset", e);
    }
}

} // namespace platform

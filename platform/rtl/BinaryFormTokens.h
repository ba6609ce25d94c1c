// A binary form read as the tokens of the text form it stands for, so the form reader and the
// conversion to text read binary forms value by value, without a text in between.
#pragma once

#include "platform/rtl/BinaryValueTag.h"
#include "platform/rtl/TextLexer.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

/// The tokens of a binary form ("TPF0", then the root), decoded as they are asked for: a list
/// value by value and a set name by name, so the tokens held stay few however long the form's
/// values are. Each token's position is the byte offset of what it was decoded from. Raises
/// EFormSyntax for bytes that are not a binary form, for names the text form could not hold and
/// for inherited, inline and child-position components.
class BinaryFormTokens : public FormTokenSource {
public:
    explicit BinaryFormTokens(std::string_view bytes);

    const FormToken &Peek() override;
    FormToken &Next() override;
    int Line() const override { return offset_of_last_; }
    const char *PositionName() const override { return "offset"; }
    /// How many decoded tokens wait to be taken.
    size_t Buffered() const { return pending_.size() - taken_; }

private:
    // What the bytes at the position hold next.
    enum class Context : uint8_t {
        Properties,
        Children,
        List,
        Collection,
        ItemProperties,
        SetStart, // before a set's first name
        Set,      // after a name of a set
    };

    void Decode();
    void Header();
    void Property();
    void Value();
    void Bracketed(TBinaryValueTag tag);
    void SetElement();
    void Push(Context context);
    FormToken &Emit(FormToken::Kind kind);
    void EmitChar(char punct);
    void EmitSymbol(std::string text);
    bool AtNull();

    [[noreturn]] void Fail(const char *message) const;
    void Need(size_t count) const;
    uint8_t Byte();
    std::string_view Bytes(size_t count);
    template <class T> T Little();
    size_t Length();
    std::string_view ShortString();
    std::string Name(bool dotted);

    std::string_view in_;
    size_t pos_ = 0;
    size_t start_ = 0; // where the element being decoded starts
    bool started_ = false;
    std::vector<Context> contexts_;
    std::vector<FormToken> pending_;
    size_t taken_ = 0;
    int offset_of_last_ = 0;
};

} // namespace platform

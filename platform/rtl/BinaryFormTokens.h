// A binary form read as the tokens of the text form it stands for, so the form reader and the
// conversion to text read binary forms value by value, without a text in between.
#pragma once

#include "platform/rtl/BinaryValueTag.h"
#include "platform/rtl/TextLexer.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

/// The tokens of a binary form ("TPF0", then the root), decoded as they are asked for: a list
/// value by value and a set a name or two at a time, so at most four tokens wait however long
/// the form's values are. Each token's position is the byte offset of what it was decoded from. A
/// Char or Symbol token sets only its character or text, and its other fields are as an earlier
/// token left them; a value token keeps nothing of an earlier one. Raises EFormSyntax for bytes
/// that are not a binary form, for names the text form could not hold and for inherited, inline and
/// child-position components.
class BinaryFormTokens final : public FormTokenSource {
public:
    explicit BinaryFormTokens(std::string_view bytes);

    // Defined here, so a caller holding the class itself (the conversion to text) inlines them.
    const FormToken &Peek() override {
        if (taken_ == count_)
            DecodeMore();
        return pending_[taken_];
    }
    FormToken &Next() override {
        Peek();
        offset_of_last_ = pending_[taken_].line;
        return pending_[taken_++];
    }
    int Line() const override { return offset_of_last_; }
    const char *PositionName() const override { return "offset"; }
    /// How many decoded tokens wait to be taken.
    size_t Buffered() const { return count_ - taken_; }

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

    void DecodeMore();
    void Decode();
    void Header();
    void Property();
    void Value();
    void Bracketed(TBinaryValueTag tag);
    void SetElement();
    void Push(Context context);
    FormToken &Slot(FormToken::Kind kind);
    FormToken &Emit(FormToken::Kind kind);
    void EmitChar(char punct);
    void EmitSymbol(std::string_view text);
    bool AtNull();

    [[noreturn]] void Fail(const char *message) const;
    [[noreturn]] void Truncated() const;
    // The readers of bytes, defined here so they inline into the decoding of every element.
    void Need(size_t count) const {
        if (in_.size() - pos_ < count) [[unlikely]]
            Truncated();
    }
    uint8_t Byte() {
        Need(1);
        return uint8_t(in_[pos_++]);
    }
    std::string_view Bytes(size_t count) {
        Need(count);
        const std::string_view part(in_.data() + pos_, count);
        pos_ += count;
        return part;
    }
    std::string_view ShortString() { return Bytes(Byte()); }
    template <class T> T Little();
    size_t Length();
    std::string_view Name(bool dotted);

    std::string_view in_;
    size_t pos_ = 0;
    size_t start_ = 0; // where the element being decoded starts
    bool started_ = false;
    std::vector<Context> contexts_;
    // Tokens are decoded into the slots of `pending_` in place, so their storage serves again:
    // the first `count_` hold the element decoded last, of which `taken_` are taken. An element
    // makes at most four ("object Name: Class").
    std::array<FormToken, 4> pending_;
    size_t count_ = 0;
    size_t taken_ = 0;
    int offset_of_last_ = 0;
};

} // namespace platform

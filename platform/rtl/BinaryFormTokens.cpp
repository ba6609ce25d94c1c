#include "platform/rtl/BinaryFormTokens.h"

#include "platform/rtl/BinaryValueTag.h"
#include "platform/rtl/TypeInfo.h"
#include "platform/rtl/Utf8.h"
#include "platform/rtl/WesternCodePage.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace platform {

namespace {

using Tag = TBinaryValueTag;

static_assert(std::numeric_limits<long double>::digits == 64,
              "extended values are read into the 80-bit long double");

// Flags in the high nibble of a component's first byte mark a component that builds on another
// form's; a class name's length never reaches them.
constexpr uint8_t kComponentFlags = 0xF0;

// A name the text form can hold where it stands: letters, digits and '_', not starting with a
// digit, with dots between parts where `dotted`; not NaN or Inf, which the text reads as floats.
bool IsFormName(std::string_view name, bool dotted) {
    if (name == "NaN" || name == "Inf")
        return false;
    bool partStart = true;
    for (char c : name) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        const bool digit = c >= '0' && c <= '9';
        if (c == '.' && dotted && !partStart)
            partStart = true;
        else if (letter || (digit && !partStart))
            partStart = false;
        else
            return false;
    }
    return !partStart;
}

} // namespace

BinaryFormTokens::BinaryFormTokens(std::string_view bytes) : in_(bytes) {}

void BinaryFormTokens::Fail(const char *message) const {
    throw EFormSyntax(message, int(start_));
}

void BinaryFormTokens::Need(size_t count) const {
    if (in_.size() - pos_ < count)
        throw EFormSyntax("Stream read error", int(pos_));
}

uint8_t BinaryFormTokens::Byte() {
    Need(1);
    return uint8_t(in_[pos_++]);
}

std::string_view BinaryFormTokens::Bytes(size_t count) {
    Need(count);
    const std::string_view part = in_.substr(pos_, count);
    pos_ += count;
    return part;
}

template <class T> T BinaryFormTokens::Little() {
    uint64_t bits = 0;
    const std::string_view raw = Bytes(sizeof(T));
    for (size_t i = 0; i < sizeof(T); ++i)
        bits |= uint64_t(uint8_t(raw[i])) << (8 * i);
    T value;
    std::memcpy(&value, &bits, sizeof(T));
    return value;
}

size_t BinaryFormTokens::Length() {
    const int32_t length = Little<int32_t>();
    if (length < 0)
        Fail("Invalid stream format");
    return size_t(length);
}

std::string_view BinaryFormTokens::ShortString() {
    return Bytes(Byte());
}

std::string BinaryFormTokens::Name(bool dotted) {
    const std::string_view name = ShortString();
    if (!IsFormName(name, dotted))
        Fail("Invalid stream format");
    return std::string(name);
}

bool BinaryFormTokens::AtNull() {
    Need(1);
    if (in_[pos_] != char(Tag::Null))
        return false;
    ++pos_;
    return true;
}

void BinaryFormTokens::Push(Context context) {
    if (contexts_.size() >= size_t(kMaxFormDepth))
        Fail("Nesting too deep");
    contexts_.push_back(context);
}

FormToken &BinaryFormTokens::Emit(FormToken::Kind kind) {
    FormToken &t = pending_.emplace_back();
    t.kind = kind;
    t.line = int(start_);
    return t;
}

void BinaryFormTokens::EmitChar(char punct) {
    Emit(FormToken::Char).punct = punct;
}

void BinaryFormTokens::EmitSymbol(std::string text) {
    Emit(FormToken::Symbol).text = std::move(text);
}

const FormToken &BinaryFormTokens::Peek() {
    if (taken_ == pending_.size()) {
        pending_.clear();
        taken_ = 0;
        while (pending_.empty())
            Decode();
    }
    return pending_[taken_];
}

FormToken &BinaryFormTokens::Next() {
    Peek();
    offset_of_last_ = pending_[taken_].line;
    return pending_[taken_++];
}

// Decodes the next element where the bytes stand; some (the end of a property list) make no
// token, and the caller decodes on.
void BinaryFormTokens::Decode() {
    start_ = pos_;
    if (!started_) {
        started_ = true;
        if (in_.substr(0, 4) != kBinaryFormSignature)
            Fail("Invalid stream format");
        start_ = pos_ = 4;
        Header();
        return;
    }
    if (contexts_.empty()) {
        if (pos_ != in_.size())
            Fail("Invalid stream format");
        Emit(FormToken::End);
        return;
    }
    switch (contexts_.back()) {
    case Context::Properties:
        if (AtNull())
            contexts_.back() = Context::Children;
        else
            Property();
        break;
    case Context::Children:
    case Context::ItemProperties:
        if (AtNull()) {
            contexts_.pop_back();
            EmitSymbol("end");
        } else if (contexts_.back() == Context::Children) {
            Header();
        } else {
            Property();
        }
        break;
    case Context::List:
        if (!AtNull()) {
            Value();
        } else {
            contexts_.pop_back();
            EmitChar(')');
        }
        break;
    case Context::SetStart:
    case Context::Set:
        SetElement();
        break;
    case Context::Collection:
        if (AtNull()) {
            contexts_.pop_back();
            EmitChar('>');
            break;
        }
        // An item may follow its order number, which the text form does not keep.
        Need(1);
        switch (Tag(in_[pos_])) {
        case Tag::Int8:
            Bytes(2);
            break;
        case Tag::Int16:
            Bytes(3);
            break;
        case Tag::Int32:
            Bytes(5);
            break;
        default:
            break;
        }
        if (Tag(Byte()) != Tag::List)
            Fail("Invalid stream format");
        EmitSymbol("item");
        Push(Context::ItemProperties);
        break;
    }
}

// A component's class and name, as "object Name: Class".
void BinaryFormTokens::Header() {
    Need(1);
    if ((uint8_t(in_[pos_]) & kComponentFlags) == kComponentFlags)
        Fail(kInheritedFormsMessage);
    std::string className = Name(false);
    const std::string_view name = ShortString();
    if (!name.empty() && !IsFormName(name, false))
        Fail("Invalid stream format");
    Push(Context::Properties);
    EmitSymbol("object");
    if (!name.empty()) {
        EmitSymbol(std::string(name));
        EmitChar(':');
    }
    EmitSymbol(std::move(className));
}

void BinaryFormTokens::Property() {
    std::string name = Name(true);
    // Names the text form keeps for the structure around a property.
    if (SameText(name, "object") || SameText(name, "end"))
        Fail("Invalid stream format");
    EmitSymbol(std::move(name));
    EmitChar('=');
    start_ = pos_;
    Value();
}

void BinaryFormTokens::Value() {
    const Tag tag = Tag(Byte());
    // Lists, sets and collections emit their own tokens; everything else is one token.
    if (tag == Tag::List || tag == Tag::Collection || tag == Tag::Set) {
        Bracketed(tag);
        return;
    }
    FormToken &t = Emit(FormToken::End);
    const auto floatToken = [&](double value, TValueType kind) {
        t.kind = FormToken::Float;
        t.floatKind = kind;
        t.value = value;
    };
    const auto stringToken = [&](std::string text, TValueType kind) {
        t.kind = FormToken::String;
        t.text = std::move(text);
        t.stringKind = kind;
    };
    const auto integerToken = [&](int64_t value) {
        t.kind = FormToken::Integer;
        t.integer = value;
    };
    switch (tag) {
    case Tag::Int8:
        integerToken(Little<int8_t>());
        break;
    case Tag::Int16:
        integerToken(Little<int16_t>());
        break;
    case Tag::Int32:
        integerToken(Little<int32_t>());
        break;
    case Tag::Int64:
        integerToken(Little<int64_t>());
        break;
    case Tag::Extended: {
        t.stored = Bytes(10);
        long double extended = 0;
        std::memcpy(&extended, t.stored.data(), 10);
        floatToken(double(extended), TValueType::vaExtended);
        t.beyondDouble = std::isinf(t.value) && std::isfinite(extended);
        break;
    }
    case Tag::Single:
        floatToken(Little<float>(), TValueType::vaSingle);
        break;
    case Tag::Double:
        floatToken(Little<double>(), TValueType::vaDouble);
        break;
    case Tag::Date:
        floatToken(Little<double>(), TValueType::vaDate);
        break;
    case Tag::Currency:
        t.integer = Little<int64_t>();
        floatToken(CurrencyValue(t.integer), TValueType::vaCurrency);
        break;
    case Tag::String:
        stringToken(WesternToUtf8(ShortString()), TValueType::vaString);
        break;
    case Tag::LString:
        stringToken(WesternToUtf8(Bytes(Length())), TValueType::vaLString);
        break;
    case Tag::WString: {
        const size_t units = Length();
        Need(units * 2);
        std::u16string wide(units, u'\0');
        for (char16_t &unit : wide)
            unit = char16_t(Little<uint16_t>());
        stringToken(Utf16ToUtf8(wide), TValueType::vaWString);
        break;
    }
    case Tag::UTF8String: {
        const std::string_view text = Bytes(Length());
        for (size_t i = 0, n; i < text.size(); i += n)
            if ((n = Utf8SequenceLength(text, i)) == 0)
                Fail("Invalid stream format");
        stringToken(std::string(text), TValueType::vaUTF8String);
        break;
    }
    case Tag::Binary: {
        const std::string_view raw = Bytes(Length());
        t.kind = FormToken::Binary;
        t.bytes.assign(raw.begin(), raw.end());
        break;
    }
    case Tag::Ident:
        t.kind = FormToken::Symbol;
        t.text = Name(true);
        break;
    case Tag::False:
    case Tag::True:
    case Tag::Nil:
        t.kind = FormToken::Symbol;
        t.text = tag == Tag::False ? "False" : tag == Tag::True ? "True" : "nil";
        break;
    default:
        Fail("Invalid stream format");
    }
}

void BinaryFormTokens::Bracketed(TBinaryValueTag tag) {
    if (tag == Tag::List) {
        Push(Context::List);
        EmitChar('(');
    } else if (tag == Tag::Collection) {
        Push(Context::Collection);
        EmitChar('<');
    } else {
        // A set holds only names, so it nests nothing deeper.
        contexts_.push_back(Context::SetStart);
        EmitChar('[');
    }
}

// The next name of a set, after a comma unless it is the first; the empty name ends the set.
void BinaryFormTokens::SetElement() {
    const std::string_view element = ShortString();
    if (element.empty()) {
        contexts_.pop_back();
        EmitChar(']');
        return;
    }
    if (!IsFormName(element, false))
        Fail("Invalid stream format");
    if (contexts_.back() == Context::Set)
        EmitChar(',');
    contexts_.back() = Context::Set;
    EmitSymbol(std::string(element));
}

} // namespace platform

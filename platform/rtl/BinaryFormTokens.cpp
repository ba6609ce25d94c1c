#include "platform/rtl/BinaryFormTokens.h"

#include "platform/rtl/BinaryValueTag.h"
#include "platform/rtl/TypeInfo.h"
#include "platform/rtl/Utf8.h"
#include "platform/rtl/WesternCodePage.h"

#include <array>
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

// Letters, digits and '_', of which the parts of a name are made; looked up rather than
// compared, as names are most of a form.
constexpr auto kNamePartBytes = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[size_t(c)] =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || (c >= '0' && c <= '9');
    return table;
}();

// A name the text form can hold where it stands: letters, digits and '_', not starting with a
// digit, with dots between parts where `dotted`; not NaN or Inf, which the text reads as floats.
bool IsFormName(std::string_view name, bool dotted) {
    for (size_t start = 0;;) {
        size_t end = start;
        while (end < name.size() && kNamePartBytes[uint8_t(name[end])])
            ++end;
        if (end == start || (name[start] >= '0' && name[start] <= '9'))
            return false;
        if (end == name.size())
            break;
        if (!dotted || name[end] != '.')
            return false;
        start = end + 1;
    }
    return !(name.size() == 3 && (name == "NaN" || name == "Inf"));
}

// Puts a string of the western code page into `text` as UTF-8; ASCII, as most strings are, is
// the same bytes.
void AssignWestern(std::string &text, std::string_view bytes) {
    for (const char c : bytes)
        if (uint8_t(c) >= 0x80) {
            text = WesternToUtf8(bytes);
            return;
        }
    text.assign(bytes);
}

} // namespace

BinaryFormTokens::BinaryFormTokens(std::string_view bytes) : in_(bytes) {}

void BinaryFormTokens::Fail(const char *message) const {
    throw EFormSyntax(message, int(start_));
}

void BinaryFormTokens::Truncated() const {
    throw EFormSyntax("Stream read error", int(pos_));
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

std::string_view BinaryFormTokens::Name(bool dotted) {
    const std::string_view name = ShortString();
    if (!IsFormName(name, dotted))
        Fail("Invalid stream format");
    return name;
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

// The next free token of `kind` at the element's start; its other fields are as it was left.
// Inline, as most tokens are names and punctuation.
inline FormToken &BinaryFormTokens::Slot(FormToken::Kind kind) {
    FormToken &t = pending_[count_++];
    t.kind = kind;
    t.line = int(start_);
    return t;
}

// A token of `kind` with nothing left of an earlier one, for values, whose kinds read the most
// fields.
FormToken &BinaryFormTokens::Emit(FormToken::Kind kind) {
    FormToken &t = pending_[count_++];
    t.Reset(int(start_));
    t.kind = kind;
    return t;
}

inline void BinaryFormTokens::EmitChar(char punct) {
    Slot(FormToken::Char).punct = punct;
}

inline void BinaryFormTokens::EmitSymbol(std::string_view text) {
    // Appending to the cleared text skips the overlap checks of assign: a name is never in it.
    std::string &symbol = Slot(FormToken::Symbol).text;
    symbol.clear();
    symbol.append(text);
}

// Decodes the next element that makes tokens, once those of the last are all taken.
void BinaryFormTokens::DecodeMore() {
    count_ = taken_ = 0;
    while (count_ == 0)
        Decode();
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
    const std::string_view className = Name(false);
    const std::string_view name = ShortString();
    if (!name.empty() && !IsFormName(name, false))
        Fail("Invalid stream format");
    Push(Context::Properties);
    EmitSymbol("object");
    if (!name.empty()) {
        EmitSymbol(name);
        EmitChar(':');
    }
    EmitSymbol(className);
}

void BinaryFormTokens::Property() {
    const std::string_view name = Name(true);
    // Names the text form keeps for the structure around a property.
    if (SameText(name, "object") || SameText(name, "end"))
        Fail("Invalid stream format");
    EmitSymbol(name);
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
    const auto stringToken = [&](TValueType kind) -> std::string & {
        t.kind = FormToken::String;
        t.stringKind = kind;
        return t.text;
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
        AssignWestern(stringToken(TValueType::vaString), ShortString());
        break;
    case Tag::LString:
        AssignWestern(stringToken(TValueType::vaLString), Bytes(Length()));
        break;
    case Tag::WString: {
        const size_t units = Length();
        Need(units * 2);
        std::u16string wide(units, u'\0');
        for (char16_t &unit : wide)
            unit = char16_t(Little<uint16_t>());
        stringToken(TValueType::vaWString) = Utf16ToUtf8(wide);
        break;
    }
    case Tag::UTF8String: {
        const std::string_view text = Bytes(Length());
        for (size_t i = 0, n; i < text.size(); i += n)
            if ((n = Utf8SequenceLength(text, i)) == 0)
                Fail("Invalid stream format");
        stringToken(TValueType::vaUTF8String).assign(text);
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
        t.text.assign(Name(true));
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
// The names after it come along while free tokens hold them and they decode cleanly: one that
// would fail waits until its token is asked for, so errors arise where they did, name by name.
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
    EmitSymbol(element);
    while (count_ + 2 <= pending_.size()) {
        const std::string_view rest = in_.substr(pos_);
        if (rest.empty() || rest.size() <= uint8_t(rest[0]))
            return;
        const std::string_view next = rest.substr(1, uint8_t(rest[0]));
        if (next.empty() || !IsFormName(next, false))
            return;
        start_ = pos_;
        pos_ += 1 + next.size();
        EmitChar(',');
        EmitSymbol(next);
    }
}

} // namespace platform

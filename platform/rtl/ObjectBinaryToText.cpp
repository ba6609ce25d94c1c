// Binary form to text form: each tagged value spelled and laid out as the form writer writes
// it, so text that went to binary comes back byte for byte.
#include "platform/rtl/BinaryForm.h"
#include "platform/rtl/BinaryValueTag.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormText.h"
#include "platform/rtl/TypeInfo.h"
#include "platform/rtl/Utf8.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace platform {

namespace {

constexpr int kMaxDepth = 200;

static_assert(std::numeric_limits<long double>::digits == 64,
              "extended values are read into the 80-bit long double");

// A name the text form can hold where it stands: letters, digits and '_', not starting with a
// digit, with dots between parts where `dotted`; not NaN or Inf, which the text reads as floats.
bool IsName(std::string_view name, bool dotted) {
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

class BinaryToText {
public:
    explicit BinaryToText(std::string_view bytes) : in_(bytes) {}

    std::string Convert() {
        if (in_.substr(0, 4) != kBinaryFormSignature)
            Invalid();
        pos_ = 4;
        Component(0);
        if (pos_ != in_.size())
            Invalid();
        return out_;
    }

private:
    using Tag = TBinaryValueTag;

    [[noreturn]] static void Invalid() { throw EReadError("Invalid stream format"); }

    void Need(size_t count) {
        if (in_.size() - pos_ < count)
            throw EReadError("Stream read error");
    }
    uint8_t Byte() {
        Need(1);
        return uint8_t(in_[pos_++]);
    }
    std::string_view Bytes(size_t count) {
        Need(count);
        const std::string_view part = in_.substr(pos_, count);
        pos_ += count;
        return part;
    }
    template <class T> T Little() {
        uint64_t bits = 0;
        const std::string_view raw = Bytes(sizeof(T));
        for (size_t i = 0; i < sizeof(T); ++i)
            bits |= uint64_t(uint8_t(raw[i])) << (8 * i);
        T value;
        std::memcpy(&value, &bits, sizeof(T));
        return value;
    }
    size_t Length() {
        const int32_t length = Little<int32_t>();
        if (length < 0)
            Invalid();
        return size_t(length);
    }
    std::string ShortString() { return std::string(Bytes(Byte())); }
    std::string Name(bool dotted) {
        std::string name = ShortString();
        if (!IsName(name, dotted))
            Invalid();
        return name;
    }
    void Enter() {
        if (++depth_ > kMaxDepth)
            Invalid();
    }
    Tag PeekTag() {
        Need(1);
        return Tag(in_[pos_]);
    }

    static std::string Indent(int level) { return std::string(size_t(2 * level), ' '); }

    void Component(int level) {
        Enter();
        const uint8_t first = Byte();
        if ((first & 0xF0) == 0xF0)
            Invalid(); // inherited and inline components have no text form here
        --pos_;
        const std::string className = Name(false);
        const std::string name = ShortString();
        if (!name.empty() && !IsName(name, false))
            Invalid();
        out_ += Indent(level) + "object " + (name.empty() ? "" : name + ": ") + className + "\n";
        Properties(level);
        while (PeekTag() != Tag::Null)
            Component(level + 1);
        ++pos_;
        out_ += Indent(level) + "end\n";
        --depth_;
    }

    // Properties up to the empty name that ends them, each on its line below `level`.
    void Properties(int level) {
        while (PeekTag() != Tag::Null) {
            const std::string name = Name(true);
            // Names the text reader takes for the structure around a property.
            if (SameText(name, "object") || SameText(name, "end"))
                Invalid();
            out_ += Indent(level + 1) + name + " = ";
            Value(level, 0);
            out_ += "\n";
        }
        ++pos_;
    }

    // One value of a property at `level`, `listDepth` lists deep.
    void Value(int level, int listDepth) {
        Enter();
        const Tag tag = Tag(Byte());
        switch (tag) {
        case Tag::List:
            out_ += "(";
            while (PeekTag() != Tag::Null) {
                out_ += "\n" + Indent(level + 2 + listDepth);
                Value(level, listDepth + 1);
            }
            ++pos_;
            out_ += ")";
            break;
        case Tag::Int8:
            out_ += std::to_string(Little<int8_t>());
            break;
        case Tag::Int16:
            out_ += std::to_string(Little<int16_t>());
            break;
        case Tag::Int32:
            out_ += std::to_string(Little<int32_t>());
            break;
        case Tag::Int64:
            out_ += std::to_string(Little<int64_t>());
            break;
        case Tag::Extended: {
            long double extended = 0;
            std::memcpy(&extended, Bytes(10).data(), 10);
            // Beyond the range of a double the value is infinite rather than undefined.
            const long double limit = std::numeric_limits<double>::max();
            const double value = extended > limit    ? HUGE_VAL
                                 : extended < -limit ? -HUGE_VAL
                                                     : double(extended);
            out_ += ExtendedText(value);
            break;
        }
        case Tag::Single: // spelled as the double it is, so the text reads back exactly
            out_ += FloatText(Little<float>(), TFloatType::ftDouble);
            break;
        case Tag::Double:
        case Tag::Date:
            out_ += FloatText(Little<double>(), TFloatType::ftDouble);
            break;
        case Tag::Currency:
            out_ += FloatText(double(Little<int64_t>()) / 10000, TFloatType::ftDouble);
            break;
        case Tag::String:
            out_ += QuotedText(Latin1(Bytes(Byte())));
            break;
        case Tag::LString:
            out_ += QuotedText(Latin1(Bytes(Length())));
            break;
        case Tag::WString: {
            const size_t units = Length();
            Need(units * 2);
            std::u16string wide;
            for (size_t i = 0; i < units; ++i)
                wide += char16_t(Little<uint16_t>());
            out_ += QuotedText(Utf16ToUtf8(wide));
            break;
        }
        case Tag::UTF8String: {
            const std::string_view text = Bytes(Length());
            for (size_t i = 0, n; i < text.size(); i += n)
                if ((n = Utf8SequenceLength(text, i)) == 0)
                    Invalid();
            out_ += QuotedText(text);
            break;
        }
        case Tag::Ident:
            out_ += Name(true);
            break;
        case Tag::False:
            out_ += "False";
            break;
        case Tag::True:
            out_ += "True";
            break;
        case Tag::Nil:
            out_ += "nil";
            break;
        case Tag::Binary: {
            const std::string_view raw = Bytes(Length());
            out_ += BinaryText(std::vector<uint8_t>(raw.begin(), raw.end()),
                               Indent(level + 2 + listDepth));
            break;
        }
        case Tag::Set: {
            out_ += "[";
            for (std::string element; !(element = ShortString()).empty();) {
                if (!IsName(element, false))
                    Invalid();
                out_ += (out_.back() == '[' ? "" : ", ") + element;
            }
            out_ += "]";
            break;
        }
        case Tag::Collection:
            Collection(level);
            break;
        default:
            Invalid();
        }
        --depth_;
    }

    // Items, each perhaps after its order number (which the text form does not keep).
    void Collection(int level) {
        out_ += "<";
        while (PeekTag() != Tag::Null) {
            const Tag tag = Tag(Byte());
            if (tag == Tag::Int8 || tag == Tag::Int16 || tag == Tag::Int32)
                Bytes(tag == Tag::Int8 ? 1 : tag == Tag::Int16 ? 2 : 4);
            else
                --pos_;
            if (Tag(Byte()) != Tag::List)
                Invalid();
            out_ += "\n" + Indent(level + 2) + "item\n";
            Properties(level + 2);
            out_ += Indent(level + 2) + "end";
        }
        ++pos_;
        out_ += ">";
    }

    static std::string Latin1(std::string_view bytes) {
        std::string text;
        for (char c : bytes)
            AppendUtf8(text, uint8_t(c));
        return text;
    }

    std::string_view in_;
    size_t pos_ = 0;
    std::string out_;
    int depth_ = 0;
};

} // namespace

std::string ObjectBinaryToText(std::string_view bytes) {
    return BinaryToText(bytes).Convert();
}

} // namespace platform

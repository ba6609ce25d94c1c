#include "platform/rtl/Writer.h"

#include "platform/rtl/Class.h"
#include "platform/rtl/Collection.h"
#include "platform/rtl/Component.h"
#include "platform/rtl/FormText.h"
#include "platform/rtl/IntegerConsts.h"
#include "platform/rtl/PropAccess.h"
#include "platform/rtl/Utf8.h"

namespace platform {

namespace {

// Nested persistents deeper than this are taken for a cycle.
constexpr int kMaxNesting = 64;

std::string SetText(const TTypeInfo &type, int64_t bits) {
    std::string out = "[";
    for (size_t i = 0; i < 64; ++i)
        if ((uint64_t(bits) >> i) & 1)
            out += (out.size() > 1 ? ", " : "") + GetEnumName(type, int64_t(i));
    return out + "]";
}

std::string CharText(int64_t code) {
    std::string s;
    if (code >= 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF))
        AppendUtf8(s, uint32_t(code));
    return QuotedText(s);
}

// Marks a component as being written for the span of a scope.
class WritingScope {
public:
    WritingScope(TComponent *c, void (*set)(TComponent *, bool)) : c_(c), set_(set) {
        set_(c_, true);
    }
    ~WritingScope() { set_(c_, false); }

private:
    TComponent *c_;
    void (*set_)(TComponent *, bool);
};

} // namespace

TWriter::TWriter(TComponent *root) : TFiler(root) {}

std::string TWriter::WriteRootComponent() {
    out_.clear();
    WriteComponent(root_, 0);
    return out_;
}

std::string TWriter::Indent(int extra) const {
    return std::string(size_t(2 * (level_ + extra)), ' ');
}

void TWriter::Raw(std::string_view text) {
    out_.append(text);
}

void TWriter::WriteComponent(TComponent *component, int level) {
    WritingScope writing(component, [](TComponent *c, bool on) { c->SetState(csWriting, on); });
    level_ = level;
    Raw(Indent(0) + "object ");
    if (!component->Name().empty())
        Raw(component->Name() + ": ");
    Raw(component->ClassName() + "\n");
    prefix_.clear();
    WriteProperties(component);
    component->GetChildren([&](TComponent *child) { WriteComponent(child, level + 1); }, root_);
    level_ = level;
    Raw(Indent(0) + "end\n");
}

void TWriter::WriteProperties(TPersistent *instance) {
    if (++nesting_ > kMaxNesting)
        throw EWriteError("Nested properties too deep under " + prefix_);
    for (const TPropInfo *p : instance->ClassType().Properties())
        if (IsStoredProp(*instance, *p))
            WriteProperty(instance, *p);
    instance->DefineProperties(*this);
    --nesting_;
}

void TWriter::WriteProperty(TPersistent *instance, const TPropInfo &prop) {
    const TTypeInfo &type = prop.Type;
    if (type.Kind == TTypeKind::tkClass) {
        TObject *value = GetObjectProp(*instance, prop);
        if (auto *component = dynamic_cast<TComponent *>(value)) {
            const std::string name = ReferenceName(component);
            if (IsWritable(prop) && !name.empty()) {
                BeginProperty(prop.Name);
                WriteIdent(name);
                EndProperty();
            }
        } else if (auto *collection = dynamic_cast<TCollection *>(value)) {
            // An empty one too ("<>"), or reading would keep what the constructor added.
            WriteCollection(prop.Name, collection);
        } else if (auto *persistent = dynamic_cast<TPersistent *>(value)) {
            const std::string outer = prefix_;
            prefix_ += prop.Name + ".";
            WriteProperties(persistent);
            prefix_ = outer;
        }
        return;
    }
    if (!IsWritable(prop))
        return;
    if (IsOrdinalKind(type.Kind)) {
        const int64_t value = GetOrdProp(*instance, prop);
        if (prop.Default ? value == *prop.Default : type.Kind == TTypeKind::tkInt64 && value == 0)
            return;
        BeginProperty(prop.Name);
        std::string ident;
        switch (type.Kind) {
        case TTypeKind::tkEnumeration:
            WriteIdent(GetEnumName(type, value));
            break;
        case TTypeKind::tkSet:
            BeginValue();
            Raw(SetText(type, value));
            break;
        case TTypeKind::tkChar:
        case TTypeKind::tkWChar:
            BeginValue();
            Raw(CharText(value));
            break;
        default:
            if (IntToIdent(type.Name, value, ident))
                WriteIdent(ident);
            else
                WriteInteger(value);
        }
        EndProperty();
    } else if (type.Kind == TTypeKind::tkFloat) {
        const double value = GetFloatProp(*instance, prop);
        if (value == 0 && !prop.StoreZero)
            return;
        BeginProperty(prop.Name);
        BeginValue();
        Raw(FloatText(value, type.FloatType));
        EndProperty();
    } else if (IsStringKind(type.Kind)) {
        const std::string value = GetStrProp(*instance, prop);
        if (value.empty() && !prop.StoreZero)
            return;
        BeginProperty(prop.Name);
        WriteString(value);
        EndProperty();
    } else if (type.Kind == TTypeKind::tkMethod) {
        const TMethod m = GetMethodProp(*instance, prop);
        const TPublishedMethod *published =
            m.Assigned() && m.Data == root_ ? root_->ClassType().FindMethod(m.Code) : nullptr;
        if (published) {
            BeginProperty(prop.Name);
            WriteIdent(published->Name);
            EndProperty();
        }
    }
}

void TWriter::WriteCollection(const std::string &name, TCollection *collection) {
    BeginProperty(name);
    BeginValue();
    Raw("<");
    const PropertyState outerState = state_;
    const std::string outerPrefix = prefix_;
    for (int i = 0; i < collection->Count(); ++i) {
        Raw("\n" + Indent(2) + "item\n");
        state_ = PropertyState();
        prefix_.clear();
        level_ += 2;
        WriteProperties(collection->Items(i));
        level_ -= 2;
        Raw(Indent(2) + "end");
    }
    state_ = outerState;
    prefix_ = outerPrefix;
    Raw(">");
    EndProperty();
}

// Text of a reference: the path of names from the root, or from the top owner for a component
// outside the root's tree; empty for a component that cannot be named.
std::string TWriter::ReferenceName(TComponent *component) const {
    if (component == root_)
        return root_->Name();
    std::string path;
    for (TComponent *c = component; c && c != root_; c = c->Owner()) {
        if (c->Name().empty())
            return "";
        path = path.empty() ? c->Name() : c->Name() + "." + path;
    }
    return path;
}

void TWriter::BeginProperty(const std::string &name) {
    state_ = PropertyState{out_.size(), 0, 0, true, prefix_ + name};
    Raw(Indent(1) + prefix_ + name + " = ");
}

void TWriter::EndProperty() {
    if (state_.listDepth != 0)
        throw EWriteError("Unbalanced list in property " + state_.name);
    if (state_.topValues == 0)
        out_.resize(state_.start); // a defined property that wrote nothing
    else
        Raw("\n");
    state_.open = false;
}

void TWriter::BeginValue() {
    if (!state_.open)
        throw EWriteError("Value written outside a property");
    if (state_.listDepth > 0)
        Raw("\n" + Indent(1 + state_.listDepth));
    else if (state_.topValues++ > 0)
        throw EWriteError("Property " + state_.name + " wrote more than one value");
}

void TWriter::WriteListBegin() {
    BeginValue();
    Raw("(");
    ++state_.listDepth;
}

void TWriter::WriteListEnd() {
    if (state_.listDepth == 0)
        throw EWriteError("Unbalanced list in property " + state_.name);
    --state_.listDepth;
    Raw(")");
}

void TWriter::WriteIdent(std::string_view ident) {
    BeginValue();
    Raw(ident);
}

void TWriter::WriteInteger(int64_t value) {
    BeginValue();
    Raw(std::to_string(value));
}

void TWriter::WriteFloat(double value) {
    BeginValue();
    Raw(FloatText(value, TFloatType::ftDouble));
}

void TWriter::WriteString(std::string_view value) {
    BeginValue();
    Raw(QuotedText(value));
}

void TWriter::WriteBoolean(bool value) {
    WriteIdent(value ? "True" : "False");
}

void TWriter::WriteBinary(const std::vector<uint8_t> &bytes) {
    BeginValue();
    Raw(BinaryText(bytes, Indent(2 + state_.listDepth)));
}

void TWriter::DefineProperty(const std::string &name, const ReaderProc &, const WriterProc &write,
                             bool hasData) {
    if (!hasData || !write)
        return;
    BeginProperty(name);
    write(*this);
    EndProperty();
}

void TWriter::DefineBinaryProperty(const std::string &name, const BinaryReader &,
                                   const BinaryWriter &write, bool hasData) {
    if (!hasData || !write)
        return;
    BeginProperty(name);
    WriteBinary(write());
    EndProperty();
}

std::string WriteComponentText(TComponent &root) {
    return TWriter(&root).WriteRootComponent();
}

} // namespace platform

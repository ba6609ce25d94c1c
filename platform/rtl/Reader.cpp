#include "platform/rtl/Reader.h"

#include "platform/rtl/BinaryValueTag.h"
#include "platform/rtl/Class.h"
#include "platform/rtl/Collection.h"
#include "platform/rtl/Component.h"
#include "platform/rtl/IntegerConsts.h"
#include "platform/rtl/PropAccess.h"
#include "platform/rtl/Utf8.h"

#include <limits>

namespace platform {

TReader::TReader(std::string_view text, TComponent *root)
    : TReader(std::make_unique<TextLexer>(text), root) {}

TReader::TReader(std::unique_ptr<FormTokenSource> tokens, TComponent *root)
    : TFiler(root), owned_(std::move(tokens)), lexer_(*owned_) {}

// Adds where the reader was to an error, once; errors that already carry it pass unchanged.
void TReader::Wrap(const std::string &property, int line, const std::string &message,
                   bool classMissing) {
    wrapped_ = true;
    std::string text = "Error reading " + where_;
    if (!property.empty())
        text += "." + property;
    text +=
        std::string(" at ") + lexer_.PositionName() + " " + std::to_string(line) + ": " + message;
    if (classMissing)
        throw EClassNotFound(text);
    throw EReadError(text);
}

template <class F> void TReader::Guarded(const std::string &property, F &&body) {
    try {
        body();
    } catch (const EFormSyntax &e) {
        if (wrapped_)
            throw;
        Wrap(property, e.Line(), e.Message());
    } catch (const std::exception &e) {
        if (wrapped_)
            throw;
        Wrap(property, lexer_.Line(), e.what());
    }
}

void TReader::Raise(const std::string &message) {
    throw EFormSyntax(message, lexer_.Peek().line);
}

void TReader::Enter() {
    if (++depth_ > kMaxFormDepth)
        Raise("Nesting too deep");
}

FormToken &TReader::Take(FormToken::Kind kind, const char *what) {
    const FormToken &t = lexer_.Peek();
    if (t.kind == FormToken::End)
        Raise("Unexpected end of input");
    if (t.kind != kind)
        Raise(std::string(what) + " expected");
    return lexer_.Next();
}

void TReader::Expect(char punct) {
    const FormToken &t = lexer_.Peek();
    if (t.kind == FormToken::End)
        Raise("Unexpected end of input");
    if (t.kind != FormToken::Char || t.punct != punct)
        Raise(std::string("'") + punct + "' expected");
    lexer_.Next();
}

bool TReader::AtChar(char punct) {
    const FormToken &t = lexer_.Peek();
    return t.kind == FormToken::Char && t.punct == punct;
}

bool TReader::AtKeyword(std::string_view word) {
    const FormToken &t = lexer_.Peek();
    return t.kind == FormToken::Symbol && SameText(t.text, word);
}

void TReader::RefuseInherited() {
    if (AtKeyword("inherited") || AtKeyword("inline"))
        Raise(kInheritedFormsMessage);
}

void TReader::ReadRootComponent() {
    where_ = root_->Name().empty() ? root_->ClassName() : root_->Name();
    root_->SetState(csLoading, true);
    root_->SetState(csReading, true);
    try {
        Guarded("", [&] {
            RefuseInherited();
            if (!AtKeyword("object"))
                Raise("'object' expected");
            lexer_.Next();
            const auto [name, className] = ReadHeader();
            if (!root_->InheritsFrom(className))
                throw EReadError("Class " + className + " does not match the root " +
                                 root_->ClassName());
            if (!name.empty())
                root_->SetName(name);
            where_ = name.empty() ? className : name;
        });
        loaded_.push_back(root_);
        root_->ReadState(*this);
        Guarded("", [&] {
            if (lexer_.Peek().kind != FormToken::End)
                Raise("Text after the end of the form");
        });
        root_->SetState(csReading, false);
        ResolveFixups();
    } catch (...) {
        for (auto it = created_.rbegin(); it != created_.rend(); ++it)
            Free(*it);
        root_->SetState(csLoading, false);
        root_->SetState(csReading, false);
        throw;
    }
    for (TComponent *c : loaded_)
        c->Loaded();
}

void TReader::ReadData(TComponent *component) {
    ReadBody(component);
}

std::pair<std::string, std::string> TReader::ReadHeader() {
    std::string first = std::move(Take(FormToken::Symbol, "Name").text);
    if (!AtChar(':'))
        return {"", first};
    lexer_.Next();
    return {first, Take(FormToken::Symbol, "Class name").text};
}

void TReader::ReadBody(TComponent *component) {
    enum class Next { Property, Child, End, Other };
    const auto next = [&] {
        Next kind = Next::Other;
        Guarded("", [&] {
            RefuseInherited();
            if (AtKeyword("object"))
                kind = Next::Child;
            else if (AtKeyword("end"))
                kind = Next::End;
            else if (lexer_.Peek().kind == FormToken::Symbol)
                kind = Next::Property;
        });
        return kind;
    };
    Next kind = next();
    for (; kind == Next::Property; kind = next())
        ReadProperty(component);
    for (; kind == Next::Child; kind = next())
        ReadChild(component);
    Guarded("", [&] {
        if (kind != Next::End)
            Raise(lexer_.Peek().kind == FormToken::End ? "Unexpected end of input"
                                                       : "'end' expected");
        lexer_.Next();
    });
}

void TReader::ReadChild(TComponent *parent) {
    const std::string outer = where_;
    TComponent *child = nullptr;
    Guarded("", [&] {
        lexer_.Next(); // object
        Enter();
        const auto [name, className] = ReadHeader();
        where_ = outer + "." + (name.empty() ? className : name);
        const TClass *cls = root_->ClassType().FindFieldClass(className);
        if (!cls)
            cls = GetClass(className);
        if (!cls)
            Wrap("", lexer_.Line(), "Class " + className + " not found", true);
        if (!cls->InheritsFrom(TComponent::StaticClass()) || !cls->CanCreate())
            throw EReadError("Class " + className + " cannot be created in a form");
        TObject *made = cls->NewInstance(root_);
        child = dynamic_cast<TComponent *>(made);
        created_.push_back(child);
        child->SetState(csLoading, true);
        child->SetState(csReading, true);
        loaded_.push_back(child);
        if (!name.empty())
            child->SetName(name);
        child->SetParentComponent(parent);
    });
    TComponent *const outerParent = parent_;
    parent_ = parent;
    child->ReadState(*this);
    parent_ = outerParent;
    child->SetState(csReading, false);
    where_ = outer;
    --depth_;
}

void TReader::ReadProperty(TPersistent *instance) {
    std::string path;
    Guarded(path, [&] {
        path = std::move(Take(FormToken::Symbol, "Property name").text);
        Expect('=');
        TObject *target = instance;
        size_t start = 0;
        for (size_t dot; (dot = path.find('.', start)) != std::string::npos; start = dot + 1) {
            const TPropInfo *p = GetPropInfo(*target, path.substr(start, dot - start));
            TObject *sub =
                p && p->Type.Kind == TTypeKind::tkClass ? GetObjectProp(*target, *p) : nullptr;
            if (!dynamic_cast<TPersistent *>(sub))
                throw EReadError("Property " + path.substr(0, dot) + " does not exist");
            target = sub;
        }
        const std::string name = path.substr(start);
        property_ = path;
        if (const TPropInfo *p = GetPropInfo(*target, name)) {
            ReadPropValue(*target, *p);
            return;
        }
        defining_ = name;
        defined_ = false;
        static_cast<TPersistent *>(target)->DefineProperties(*this);
        defining_.clear();
        if (!defined_)
            throw EReadError("Property " + path + " does not exist");
    });
}

void TReader::ReadPropValue(TObject &instance, const TPropInfo &prop) {
    const auto invalid = [] { throw EReadError("Invalid property value"); };
    const TTypeInfo &type = prop.Type;
    switch (type.Kind) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkInt64: {
        const FormToken &t = lexer_.Next();
        int64_t value = 0;
        if (t.kind == FormToken::Integer)
            value = t.integer;
        else if (t.kind != FormToken::Symbol || !IdentToInt(type.Name, t.text, value))
            invalid();
        SetOrdProp(instance, prop, value);
        break;
    }
    case TTypeKind::tkChar:
    case TTypeKind::tkWChar: {
        const FormToken &t = lexer_.Next();
        const size_t n = t.kind == FormToken::String ? Utf8SequenceLength(t.text, 0) : 0;
        if (t.kind == FormToken::Integer)
            SetOrdProp(instance, prop, t.integer);
        else if (n > 0 && n == t.text.size())
            SetOrdProp(instance, prop, DecodeUtf8(t.text, 0, n));
        else
            invalid();
        break;
    }
    case TTypeKind::tkEnumeration: {
        const FormToken &t = lexer_.Next();
        const int value = t.kind == FormToken::Symbol ? GetEnumValue(type, t.text) : -1;
        if (value < 0)
            invalid();
        SetOrdProp(instance, prop, value);
        break;
    }
    case TTypeKind::tkSet:
        SetOrdProp(instance, prop, ReadSetValue(type));
        break;
    case TTypeKind::tkFloat:
        if (lexer_.Peek().kind != FormToken::Float && lexer_.Peek().kind != FormToken::Integer)
            invalid();
        SetFloatProp(instance, prop, ReadFloat());
        break;
    case TTypeKind::tkLString:
    case TTypeKind::tkUString:
        if (lexer_.Peek().kind != FormToken::String)
            invalid();
        SetStrProp(instance, prop, lexer_.Next().text);
        break;
    case TTypeKind::tkClass:
        if (AtChar('<')) {
            auto *collection = dynamic_cast<TCollection *>(GetObjectProp(instance, prop));
            if (!collection)
                invalid();
            ReadCollection(collection);
        } else if (AtKeyword("nil")) {
            lexer_.Next();
            SetObjectProp(instance, prop, nullptr);
        } else if (lexer_.Peek().kind == FormToken::Symbol) {
            if (!IsWritable(prop))
                throw EPropertyError("Property " + prop.Name + " is read-only");
            const FormToken &t = lexer_.Next();
            fixups_.push_back({&instance, &prop, t.text, where_ + "." + prop.Name, t.line});
        } else {
            invalid();
        }
        break;
    case TTypeKind::tkMethod: {
        const FormToken &t = lexer_.Next();
        if (t.kind != FormToken::Symbol)
            invalid();
        if (SameText(t.text, "nil")) {
            SetMethodProp(instance, prop, TMethod{});
            break;
        }
        const TPublishedMethod *m = root_->ClassType().FindMethod(t.text);
        if (!m)
            throw EReadError("Method " + t.text + " not found in " + root_->ClassName());
        SetMethodProp(instance, prop, TMethod{m->Code, root_, m->Signature});
        break;
    }
    }
}

int64_t TReader::ReadSetValue(const TTypeInfo &type) {
    Expect('[');
    uint64_t bits = 0;
    if (!AtChar(']')) {
        while (true) {
            const FormToken &t = Take(FormToken::Symbol, "Set element");
            const int value = GetEnumValue(type, t.text);
            if (value < 0 || value > 63)
                throw EReadError("Invalid set element " + t.text);
            bits |= uint64_t(1) << value;
            if (AtChar(']'))
                break;
            Expect(',');
        }
    }
    Expect(']');
    return int64_t(bits);
}

void TReader::ReadCollection(TCollection *collection) {
    Expect('<');
    Enter();
    const std::string outer = where_, items = where_ + "." + property_;
    // References waiting in the items that are about to go go with them.
    std::erase_if(fixups_, [&](const Fixup &f) {
        const TPersistent *p = dynamic_cast<const TPersistent *>(f.instance);
        for (int hops = 0; p && hops < kMaxFormDepth; ++hops, p = p->GetOwner())
            if (p == collection)
                return true;
        return false;
    });
    collection->BeginUpdate();
    try {
        collection->Clear();
        for (int index = 0; !AtChar('>'); ++index) {
            if (!AtKeyword("item"))
                Raise(lexer_.Peek().kind == FormToken::End ? "Unexpected end of input"
                                                           : "'item' expected");
            lexer_.Next();
            TCollectionItem *item = collection->Add();
            where_ = items + "[" + std::to_string(index) + "]";
            while (!AtKeyword("end"))
                ReadProperty(item);
            lexer_.Next();
            where_ = outer;
        }
        lexer_.Next();
    } catch (...) {
        where_ = outer;
        collection->EndUpdate();
        throw;
    }
    collection->EndUpdate();
    --depth_;
}

void TReader::ResolveFixups() {
    for (const Fixup &f : fixups_) {
        where_ = f.where;
        try {
            TComponent *target = FindComponentPath(*root_, f.name);
            if (!target)
                throw EReadError("Unresolved reference to " + f.name);
            SetObjectProp(*f.instance, *f.prop, target);
        } catch (const std::exception &e) {
            Wrap("", f.line, e.what());
        }
    }
    fixups_.clear();
}

TValueType TReader::NextValue() {
    const FormToken &t = lexer_.Peek();
    switch (t.kind) {
    case FormToken::End:
        Raise("Unexpected end of input");
    case FormToken::Integer:
        return t.integer >= std::numeric_limits<int32_t>::min() &&
                       t.integer <= std::numeric_limits<int32_t>::max()
                   ? TValueType::vaInt32
                   : TValueType::vaInt64;
    case FormToken::Float:
        return t.floatKind;
    case FormToken::String:
        return t.stringKind;
    case FormToken::Binary:
        return TValueType::vaBinary;
    case FormToken::Symbol:
        return SameText(t.text, "True")    ? TValueType::vaTrue
               : SameText(t.text, "False") ? TValueType::vaFalse
               : SameText(t.text, "nil")   ? TValueType::vaNil
                                           : TValueType::vaIdent;
    case FormToken::Char:
        switch (t.punct) {
        case '(':
            return TValueType::vaList;
        case ')':
            return TValueType::vaNull;
        case '[':
            return TValueType::vaSet;
        case '<':
            return TValueType::vaCollection;
        }
    }
    Raise("Invalid value");
}

void TReader::ReadListBegin() {
    Expect('(');
    Enter();
}

bool TReader::EndOfList() {
    return AtChar(')');
}

void TReader::ReadListEnd() {
    Expect(')');
    --depth_;
}

std::string TReader::ReadIdent() {
    return std::move(Take(FormToken::Symbol, "Identifier").text);
}

int32_t TReader::ReadInteger() {
    const int64_t v = ReadInt64();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        throw ERangeError("Integer out of range");
    return int32_t(v);
}

int64_t TReader::ReadInt64() {
    return Take(FormToken::Integer, "Integer").integer;
}

double TReader::ReadFloat() {
    if (lexer_.Peek().kind == FormToken::Integer)
        return double(lexer_.Next().integer);
    const FormToken &t = lexer_.Peek();
    // An extended value beyond a double's range has no value a property can take.
    if (t.kind == FormToken::Float && t.beyondDouble)
        Raise("Number out of range");
    return Take(FormToken::Float, "Float").value;
}

std::string TReader::ReadString() {
    return std::move(Take(FormToken::String, "String").text);
}

bool TReader::ReadBoolean() {
    const TValueType v = NextValue();
    if (v != TValueType::vaTrue && v != TValueType::vaFalse)
        Raise("Boolean expected");
    lexer_.Next();
    return v == TValueType::vaTrue;
}

std::vector<uint8_t> TReader::ReadBinary() {
    return std::move(Take(FormToken::Binary, "Binary value").bytes);
}

void TReader::SkipValue() {
    Enter();
    switch (NextValue()) {
    case TValueType::vaList:
        lexer_.Next();
        while (!EndOfList())
            SkipValue();
        lexer_.Next();
        break;
    case TValueType::vaSet:
        lexer_.Next();
        while (!AtChar(']'))
            if (AtChar(','))
                lexer_.Next();
            else
                Take(FormToken::Symbol, "Set element");
        lexer_.Next();
        break;
    case TValueType::vaCollection:
        lexer_.Next();
        while (!AtChar('>')) {
            if (!AtKeyword("item"))
                Raise("'item' expected");
            lexer_.Next();
            while (!AtKeyword("end")) {
                Take(FormToken::Symbol, "Property name");
                Expect('=');
                SkipValue();
            }
            lexer_.Next();
        }
        lexer_.Next();
        break;
    case TValueType::vaNull:
        Raise("Invalid value");
    default:
        lexer_.Next();
    }
    --depth_;
}

void TReader::DefineProperty(const std::string &name, const ReaderProc &read, const WriterProc &,
                             bool) {
    if (!defined_ && read && SameText(name, defining_)) {
        defined_ = true;
        read(*this);
    }
}

void TReader::DefineBinaryProperty(const std::string &name, const BinaryReader &read,
                                   const BinaryWriter &, bool) {
    if (!defined_ && read && SameText(name, defining_)) {
        defined_ = true;
        read(ReadBinary());
    }
}

void LoadForm(TComponent &root, std::string_view text) {
    TReader(text, &root).ReadRootComponent();
}

TComponent *ReadComponentFrom(FormTokenSource &header,
                              const std::function<void(TComponent &)> &load, TComponent *owner) {
    // The header names the class to make; the reader checks everything else.
    const TClass *cls = nullptr;
    try {
        const FormToken keyword = header.Next();
        FormToken name = header.Next();
        if (header.Peek().kind == FormToken::Char && header.Peek().punct == ':') {
            header.Next();
            name = header.Next();
        }
        if (keyword.kind == FormToken::Symbol &&
            (SameText(keyword.text, "inherited") || SameText(keyword.text, "inline")))
            throw EFormSyntax(kInheritedFormsMessage, header.Line());
        if (keyword.kind != FormToken::Symbol || !SameText(keyword.text, "object") ||
            name.kind != FormToken::Symbol)
            throw EFormSyntax("'object' and a class name expected", header.Line());
        cls = GetClass(name.text);
        if (!cls)
            throw EClassNotFound(std::string("Error reading form at ") + header.PositionName() +
                                 " " + std::to_string(header.Line()) + ": Class " + name.text +
                                 " not found");
    } catch (const EFormSyntax &e) {
        RaiseFormError(header.PositionName(), e);
    }
    if (!cls->InheritsFrom(TComponent::StaticClass()) || !cls->CanCreate())
        throw EReadError("Error reading form: class " + cls->Name() + " cannot be created");
    auto *root = static_cast<TComponent *>(cls->NewInstance(owner));
    try {
        load(*root);
    } catch (...) {
        Free(root);
        throw;
    }
    return root;
}

TComponent *ReadComponentText(std::string_view text, TComponent *owner) {
    TextLexer header(text);
    return ReadComponentFrom(
        header, [&](TComponent &root) { LoadForm(root, text); }, owner);
}

} // namespace platform

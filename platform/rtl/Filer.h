#pragma once

#include "platform/rtl/TextLexer.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TComponent;
class TPersistent;
class TObject;
class TCollection;
struct TPropInfo;
struct TTypeInfo;
class TReader;
class TWriter;

/// What TPersistent::DefineProperties talks to: the reader or the writer of a form.
class TFiler {
public:
    using ReaderProc = std::function<void(TReader &)>;
    using WriterProc = std::function<void(TWriter &)>;
    using BinaryReader = std::function<void(const std::vector<uint8_t> &)>;
    using BinaryWriter = std::function<std::vector<uint8_t>()>;

    explicit TFiler(TComponent *root) : root_(root) {}
    virtual ~TFiler() = default;

    /// The component at the top of the form; events are bound to its published methods.
    TComponent *Root() const { return root_; }

    /// A property streamed by its own code: `read` reads its value when the form names it,
    /// `write` writes the value when `hasData` is true.
    virtual void DefineProperty(const std::string &name, const ReaderProc &read,
                                const WriterProc &write, bool hasData) = 0;
    /// A property whose value is a block of bytes, written as {hex}.
    virtual void DefineBinaryProperty(const std::string &name, const BinaryReader &read,
                                      const BinaryWriter &write, bool hasData) = 0;

protected:
    TComponent *root_;
};

/// Reads a text form into a root component. Malformed text raises EReadError (EClassNotFound
/// for an unknown class) naming the component, the property and the line; whatever the read
/// created is freed again.
class TReader : public TFiler {
public:
    TReader(std::string_view text, TComponent *root);

    /// Reads the whole form: the root's own settings, its children created with the root as
    /// owner, properties applied in file order; then references are fixed up and Loaded runs on
    /// every component read, the root first.
    void ReadRootComponent();

    /// Reads the properties and children of `component` up to its 'end'; ReadState calls it.
    void ReadData(TComponent *component);
    /// The component that the one being read is nested in (null while the root is read).
    TComponent *Parent() const { return parent_; }

    /// The kind of the next value (vaNull at the end of a list).
    TValueType NextValue();
    void ReadListBegin();
    bool EndOfList();
    void ReadListEnd();
    /// An identifier (True, False and nil included, as written).
    std::string ReadIdent();
    int32_t ReadInteger();
    int64_t ReadInt64();
    /// A float, or an integer as a float.
    double ReadFloat();
    /// A string of any of the four kinds.
    std::string ReadString();
    bool ReadBoolean();
    std::vector<uint8_t> ReadBinary();
    /// Skips one value of any kind.
    void SkipValue();

    void DefineProperty(const std::string &name, const ReaderProc &read, const WriterProc &write,
                        bool hasData) override;
    void DefineBinaryProperty(const std::string &name, const BinaryReader &read,
                              const BinaryWriter &write, bool hasData) override;

private:
    struct Fixup {
        TObject *instance;
        const TPropInfo *prop;
        std::string name, where;
        int line;
    };

    void ReadBody(TComponent *component);
    void ReadChild(TComponent *parent);
    std::pair<std::string, std::string> ReadHeader();
    void ReadProperty(TPersistent *instance);
    void ReadPropValue(TObject &instance, const TPropInfo &prop);
    int64_t ReadSetValue(const TTypeInfo &type);
    void ReadCollection(TCollection *collection);
    void ResolveFixups();

    FormToken Take(FormToken::Kind kind, const char *what);
    void Expect(char punct);
    bool AtChar(char punct);
    bool AtKeyword(std::string_view word);
    void Enter();
    [[noreturn]] void Raise(const std::string &message);
    template <class F> void Guarded(const std::string &property, F &&body);
    [[noreturn]] void Wrap(const std::string &property, int line, const std::string &message,
                           bool classMissing = false);

    TextLexer lexer_;
    std::string where_;    // the component (or collection item) being read
    std::string property_; // the property being read, dotted from it
    std::string defining_;
    bool defined_ = false;
    bool wrapped_ = false;
    int depth_ = 0;
    TComponent *parent_ = nullptr;
    std::vector<TComponent *> loaded_, created_;
    std::vector<Fixup> fixups_;
};

/// Writes a root component and its children as a text form.
class TWriter : public TFiler {
public:
    explicit TWriter(TComponent *root);

    /// The form text of the root, its properties and every child it lists.
    std::string WriteRootComponent();

    void WriteListBegin();
    void WriteListEnd();
    void WriteIdent(std::string_view ident);
    void WriteInteger(int64_t value);
    /// A float in its shortest text that reads back equal; NaN, Inf and -Inf spelled out.
    void WriteFloat(double value);
    void WriteString(std::string_view value);
    void WriteBoolean(bool value);
    void WriteBinary(const std::vector<uint8_t> &bytes);

    void DefineProperty(const std::string &name, const ReaderProc &read, const WriterProc &write,
                        bool hasData) override;
    void DefineBinaryProperty(const std::string &name, const BinaryReader &read,
                              const BinaryWriter &write, bool hasData) override;

private:
    // Where the text of the property being written stands.
    struct PropertyState {
        size_t start = 0;
        int listDepth = 0;
        int topValues = 0;
        bool open = false;
        std::string name;
    };

    void WriteComponent(TComponent *component, int level);
    void WriteProperties(TPersistent *instance);
    void WriteProperty(TPersistent *instance, const TPropInfo &prop);
    void WriteCollection(const std::string &name, TCollection *collection);
    void BeginProperty(const std::string &name);
    void EndProperty();
    void BeginValue();
    void Raw(std::string_view text);
    std::string Indent(int extra) const;
    std::string ReferenceName(TComponent *component) const;

    std::string out_;
    int level_ = 0;
    int nesting_ = 0;
    std::string prefix_;
    PropertyState state_;
};

/// Reads a form text into an existing root (a form made in code); see TReader.
void LoadForm(TComponent &root, std::string_view text);

/// Makes the root named by the form's class (registered or found by name) with `owner`, then
/// reads the form into it; frees it again when the form is malformed.
TComponent *ReadComponentText(std::string_view text, TComponent *owner);

/// The form text of a root component.
std::string WriteComponentText(TComponent &root);

} // namespace platform

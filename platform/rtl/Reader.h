// The text form reader: reads a form into a root component and its children.
#pragma once

#include "platform/rtl/Filer.h"
#include "platform/rtl/TextLexer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Reads a form into a root component, from its text or from the tokens of its binary form.
/// Malformed forms raise EReadError (EClassNotFound for an unknown class) naming the component,
/// the property and the line (the offset in a binary form); whatever the read created is freed
/// again.
class TReader : public TFiler {
public:
    TReader(std::string_view text, TComponent *root);
    TReader(std::unique_ptr<FormTokenSource> tokens, TComponent *root);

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

    FormToken &Take(FormToken::Kind kind, const char *what);
    void Expect(char punct);
    bool AtChar(char punct);
    bool AtKeyword(std::string_view word);
    void RefuseInherited(); // raises at a component that builds on another form's
    void Enter();
    [[noreturn]] void Raise(const std::string &message);
    template <class F> void Guarded(const std::string &property, F &&body);
    [[noreturn]] void Wrap(const std::string &property, int line, const std::string &message,
                           bool classMissing = false);

    std::unique_ptr<FormTokenSource> owned_;
    FormTokenSource &lexer_;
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

/// Reads a form text into an existing root (a form made in code); see TReader.
void LoadForm(TComponent &root, std::string_view text);

/// Makes the root named by the form's class (registered or found by name) with `owner`, then
/// reads the form into it; frees it again when the form is malformed.
TComponent *ReadComponentText(std::string_view text, TComponent *owner);

/// As ReadComponentText, for a form whose header `header` reads and which `load` reads into
/// the root made.
TComponent *ReadComponentFrom(FormTokenSource &header,
                              const std::function<void(TComponent &)> &load, TComponent *owner);

} // namespace platform

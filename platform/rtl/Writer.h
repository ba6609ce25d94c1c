// The text form writer: writes a root component and its children as a form.
#pragma once

#include "platform/rtl/Filer.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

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

/// The form text of a root component.
std::string WriteComponentText(TComponent &root);

} // namespace platform

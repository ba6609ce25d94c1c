// The filer base that DefineProperties talks to, for both the form reader and writer.
#pragma once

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

} // namespace platform

// Objects whose published properties can be streamed and assigned.
#pragma once

#include "platform/rtl/Object.h"

#include <string>

namespace platform {

class TFiler;

/// An object whose published properties can be streamed and copied to another object.
class TPersistent : public TObject {
    PLATFORM_CLASS(TObject)

    /// Copies `source` into this object: the base asks the source to AssignTo this object and
    /// raises EConvertError "Cannot assign a X to a Y" when neither side knows the other.
    virtual void Assign(TPersistent *source);

    /// Declares properties that are streamed by code of their own (TFiler::DefineProperty).
    virtual void DefineProperties(TFiler &filer);

    /// The object that owns this one in the streaming tree (null for the base).
    virtual TPersistent *GetOwner() const { return nullptr; }

    /// The dotted name of the object, as error messages show it: the base gives the owner's
    /// path (when it has one) and the class name.
    virtual std::string GetNamePath() const;

protected:
    /// Copies this object into `dest`; the base raises the assign error.
    virtual void AssignTo(TPersistent *dest) const;

    [[noreturn]] void AssignError(const TPersistent *source) const;
};

} // namespace platform

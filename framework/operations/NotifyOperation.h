#pragma once

// Operations: what travels along a pin link, reference counted.

#include "platform/rtl/Interfaces.h"

#include <cstdint>

namespace framework {

class TOWNotifyOperation;

/// What travels along a pin link; receivers recognise it by the class of its Instance.
class IOWNotifyOperation : public virtual platform::IInterface {
public:
    /// The operation object behind the interface.
    virtual TOWNotifyOperation *Instance() = 0;
};

/// Counted reference to an operation.
using OperationRef = platform::Ref<IOWNotifyOperation>;

/// Base of every operation; a plain one announces a new link.
class TOWNotifyOperation : public platform::TInterfacedObject, public IOWNotifyOperation {
public:
    /// A new operation with the next process-wide id (the first is 1).
    TOWNotifyOperation();
    TOWNotifyOperation *Instance() override { return this; }

    /// Tells two deliveries of one operation apart from two operations.
    uint32_t OperationID() const { return FOperationID; }

    /// True when the operation is a T or a descendant of T.
    template <class T> bool Is() const { return dynamic_cast<const T *>(this) != nullptr; }

private:
    const uint32_t FOperationID;
};

/// The operation behind a reference when it is a T (or descends from it), else null.
template <class T> T *OperationAs(const OperationRef &operation) {
    return operation ? dynamic_cast<T *>(operation->Instance()) : nullptr;
}

} // namespace framework

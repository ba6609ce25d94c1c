#pragma once

// The data interface every buffer answers and the interface names of the buffer kinds.

#include "platform/rtl/Interfaces.h"

namespace audio {

using platform::Ref;

/// What every buffer offers to the links: itself as an object and a copy sharing its data.
class ISLData : public virtual platform::IInterface {
public:
    /// The buffer object behind the interface.
    virtual platform::TObject *GetInstance() = 0;
    /// A second buffer object on the same data (shared until either side writes).
    virtual Ref<ISLData> MakeCopy() = 0;
};

class TSLGenericBuffer;
class TSLLinearMemoryBuffer;

// Each buffer interface below ISLData has exactly one implementing class (and its descendants),
// so the interface is that class: asking for it is asking whether the object is one.

/// A buffer with byte access, sharing, copy and file operations.
using ISLDataBuffer = TSLGenericBuffer;
/// A buffer that can take over another buffer's data.
using ISLGenericBuffer = TSLGenericBuffer;
/// A buffer that can change its length.
using ISLLinearDataBuffer = TSLLinearMemoryBuffer;

/// The error an object raises when asked for an interface it does not offer.
[[noreturn]] void RaiseIntfCastError();

/// The generic buffer behind Other; raises the interface-cast error when there is none.
TSLGenericBuffer &GenericBufferOf(const Ref<ISLData> &Other);

/// Raises ERangeError with Format(text, {index}).
[[noreturn]] void RaiseRangeError(const char *text, std::int64_t index);

} // namespace audio

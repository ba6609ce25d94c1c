#pragma once

// The block buffer: a typed buffer of raw bytes.

#include "audio/buffers/MemoryBuffer.h"

namespace audio {

class TSLBlockBuffer;
/// Byte buffer interface (one implementing class).
using ISLBlockBuffer = TSLBlockBuffer;

/// Buffer of bytes with saturating arithmetic.
class TSLBlockBuffer : public TSLTypedBuffer<TSLBlockBuffer, std::uint8_t> {
public:
    using TSLTypedBuffer::TSLTypedBuffer;

    /// self[i] := min(self[i] + Right[i], 255) over the common length.
    void Add(const Ref<ISLBlockBuffer> &Right);
    /// self[i] := max(self[i] - Right[i], 0).
    void Subtract(const Ref<ISLBlockBuffer> &Right);
    /// self[i] := min(self[i] * Right[i], 255).
    void Multiply(const Ref<ISLBlockBuffer> &Right);
    /// self[i] := self[i] div Right[i]; a zero divisor gives 255, or 0 for a zero dividend.
    void Divide(const Ref<ISLBlockBuffer> &Right);
    /// Every byte := AValue.
    void SetValue(std::uint8_t AValue);
    /// Every byte := 0.
    void Zero();
};

} // namespace audio

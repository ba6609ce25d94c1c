#pragma once

// The integer buffer: a typed buffer of 32-bit integers and its arithmetic.

#include "audio/buffers/MemoryBuffer.h"

namespace audio {

class TSLIntegerBuffer;
/// Interface of the buffer of 32-bit integers (one implementing class).
using ISLIntegerBuffer = TSLIntegerBuffer;

/// Buffer of signed 32-bit integers: saturating arithmetic, division, remainder, bitwise logic
/// and shifts.
class TSLIntegerBuffer : public TSLTypedBuffer<TSLIntegerBuffer, std::int32_t> {
public:
    using TSLTypedBuffer::TSLTypedBuffer;

    /// Element offsets when Dest is an integer buffer, else bytes.
    void CopyTo(std::int32_t SrcIndex, const Ref<ISLDataBuffer> &Dest, std::int32_t DestIndex,
                std::int32_t Count) override;

    /// Saturated element-wise sum over the common length.
    void Add(const Ref<ISLIntegerBuffer> &Right);
    void Subtract(const Ref<ISLIntegerBuffer> &Right);
    void Multiply(const Ref<ISLIntegerBuffer> &Right);
    /// Quotient rounded half to even; a zero divisor saturates by the dividend's sign.
    void Divide(const Ref<ISLIntegerBuffer> &Right);
    /// Signed remainder; a zero divisor leaves the element, -1 gives 0.
    void ModBuffer(const Ref<ISLIntegerBuffer> &Right);
    void AndBuffer(const Ref<ISLIntegerBuffer> &Right);
    void OrBuffer(const Ref<ISLIntegerBuffer> &Right);
    void XorBuffer(const Ref<ISLIntegerBuffer> &Right);
    /// Shifts each element left by the low five bits of Right's element.
    void LShift(const Ref<ISLIntegerBuffer> &Right);
    /// Shifts each element right logically by the low five bits of Right's element.
    void RShift(const Ref<ISLIntegerBuffer> &Right);

    void SetValue(std::int32_t AValue);
    /// Nothing at all for 0.
    void AddValue(std::int32_t AValue);
    /// Applied also for 0.
    void SubtractValue(std::int32_t AValue);
    /// Nothing at all for 1.
    void MultiplyValue(std::int32_t AValue);
    /// Truncating division; nothing at all for 0 or 1.
    void DivideValue(std::int32_t AValue);
    /// Signed remainder; 0 leaves the data, -1 gives 0.
    void ModValue(std::int32_t AValue);
    /// Nothing at all for -1.
    void AndValue(std::int32_t AValue);
    /// Nothing at all for 0.
    void OrValue(std::int32_t AValue);
    /// Nothing at all for 0.
    void XorValue(std::int32_t AValue);
    /// Nothing at all for 0; 32 or more gives 0, a negative count changes nothing.
    void LShiftValue(std::int32_t AValue);
    /// Arithmetic; nothing at all for 0; 32 or more fills in the sign.
    void RShiftValue(std::int32_t AValue);
    void Zero();
    /// Dot product rounded and saturated to 32 bits; 0 for no common element.
    std::int32_t Dot(const Ref<ISLIntegerBuffer> &Right);
    /// Smallest element, 0 for an empty buffer.
    std::int32_t GetMinValue();
    /// Largest element, 0 for an empty buffer.
    std::int32_t GetMaxValue();

private:
    /// self[i] := op(self[i], Right[i]) over the common length, in the buffer's own loop.
    template <class Op> void Pairwise(const Ref<ISLIntegerBuffer> &Right, Op op);
    /// op(Right, self, n) through a slot of 32-bit unsigned elements.
    void Bitwise(const Ref<ISLIntegerBuffer> &Right,
                 std::int32_t (*op)(const std::uint32_t *, std::uint32_t *, std::int32_t));
    /// op(Right, self, n, 0) through a scaled slot.
    void Scaled(const Ref<ISLIntegerBuffer> &Right,
                std::int32_t (*op)(const std::int32_t *, std::int32_t *, std::int32_t,
                                   std::int32_t));
};

} // namespace audio

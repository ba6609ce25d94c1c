#pragma once

// The state record of an IIR filter: header, taps and delay line in one block.

#include <cstddef>
#include <cstdint>

/// The record in front of a filter's taps and delay line.
struct alignas(16) IIRState32f {
    std::uint32_t Identifier; // which filter kind, or 0 once freed
    float *Taps;
    float *Delay;
    std::int32_t Length; // the order, or twice the number of sections
    bool OwnsMemory;
};

namespace primitives {

/// Identifier of a filter of any order ("II01").
inline constexpr std::uint32_t kIIRArbitraryOrder = 0x49493031;
/// Identifier of a cascade of second-order sections ("II02").
inline constexpr std::uint32_t kIIRBiquadCascade = 0x49493032;
/// Bytes the record takes in front of the taps, a multiple of 16.
inline constexpr std::size_t kIIRHeaderBytes = (sizeof(IIRState32f) + 15) & ~std::size_t{15};
static_assert(kIIRHeaderBytes + 15 <= 64, "the biquad size formula leaves 64 bytes for the record");

} // namespace primitives

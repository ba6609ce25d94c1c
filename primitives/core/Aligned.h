#pragma once

// The aligned allocators of the primitive library.

#include "primitives/core/Complex.h"

#include <cstdint>

namespace primitives {

/// Alignment of every block of the aligned allocators, in bytes.
inline constexpr std::size_t kPrimAlignment = 32;

/// A 32-byte-aligned block of n bytes; null when n <= 0, when the request does not fit in a
/// signed 32-bit byte count, or when the heap refuses. Released by PrimAlignedFree.
std::uint8_t *PrimAlignedAlloc_8u(std::int32_t n);

/// A 32-byte-aligned block of n doubles; null as for PrimAlignedAlloc_8u.
double *PrimAlignedAlloc_64f(std::int32_t n);

/// A 32-byte-aligned block of n complex doubles; null as for PrimAlignedAlloc_8u.
TOWRealComplex *PrimAlignedAlloc_64fc(std::int32_t n);

/// Releases a block of any of the aligned allocators; null is ignored.
void PrimAlignedFree(void *block);

} // namespace primitives

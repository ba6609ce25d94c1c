#pragma once

// Copying and zeroing byte ranges.

#include <cstddef>

namespace primitives {

/// Copies count bytes; the ranges may overlap.
void CopyByteRange(const void *source, void *destination, std::size_t count);

/// Sets count bytes to zero.
void ZeroByteRange(void *destination, std::size_t count);

} // namespace primitives

#pragma once

// Blocks from the process heap.

#include <cstddef>

namespace primitives {

/// A block of the given number of bytes from the process heap (not zeroed), or null.
void *PrimHeapAlloc(std::size_t size);

/// Returns a block of PrimHeapAlloc to the heap; null is ignored.
void PrimHeapFree(void *block);

} // namespace primitives

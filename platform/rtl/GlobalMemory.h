// Global memory blocks: allocated, locked for access, sized and freed through handles.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

/// An opaque handle to a global memory block; handles are never reused.
using HGLOBAL = struct HGLOBAL__ *;

/// GlobalAlloc flags.
enum : uint32_t { GMEM_FIXED = 0x0000, GMEM_MOVEABLE = 0x0002, GMEM_ZEROINIT = 0x0040 };

/// A new block of `bytes` bytes (zero-filled when asked), or null when it cannot be had or is
/// larger than a signed 32-bit count.
HGLOBAL GlobalAlloc(uint32_t flags, size_t bytes);
/// Changes an unlocked block's size, keeping its bytes (new ones zero); the same handle, or null
/// on failure (the block is then unchanged).
HGLOBAL GlobalReAlloc(HGLOBAL block, size_t bytes, uint32_t flags);
/// The address of a block's bytes, counting one more lock; null for an unknown handle.
void *GlobalLock(HGLOBAL block);
/// Drops one lock; true while the block is still locked.
bool GlobalUnlock(HGLOBAL block);
/// The size of a block in bytes; 0 for an unknown handle.
size_t GlobalSize(HGLOBAL block);
/// Frees a block; null when freed, the handle itself when it is unknown.
HGLOBAL GlobalFree(HGLOBAL block);

} // namespace platform

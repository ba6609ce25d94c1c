#pragma once

// What a GIF decoder allocates, read from the file's blocks before anything is decoded.

#include <cstddef>
#include <cstdint>

namespace platform::gdiplus {

/// True when every picture a GIF decoder may allocate for the `size` bytes at `gif` is within
/// the picture limits for a file of that size: the logical screen, and the screen grown to hold
/// each frame (a screen of 0 x 0 takes its frames' size). Read as far as the blocks go; a file
/// that is no GIF or is cut short is left to the decoder to refuse.
bool GifExtentAllowed(const uint8_t *gif, size_t size);

} // namespace platform::gdiplus

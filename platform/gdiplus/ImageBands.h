// The work image drawing does, counted, so that what a far destination costs can be checked.
#pragma once

#include <cstdint>

namespace platform::gdiplus {

/// Bands of rows drawn by image draws in this process so far: a draw walks only the bands that
/// can change on its target.
uint64_t ImageBandsDrawn();

} // namespace platform::gdiplus

#pragma once

// The resize engine: checks, clips, samples the axes and runs a row kernel.

#include "resize/ResizeRequest.h"

namespace resize {

/// Resizes the region by nearest-neighbour, linear, cubic or Lanczos interpolation: checks the
/// request, fixes the destination size, samples every destination row and column once and runs
/// one row kernel over the whole destination. Statuses: 0, 29, -6, -8, -9, -22, -23, -201.
PrimitiveStatus ResizeEngine(ResizeRequest request);

} // namespace resize

#pragma once

// Shrinking by area averaging.

#include "resize/ResizeRequest.h"

namespace resize {

/// Shrinks the region by area averaging: every destination pixel is the mean of the source area
/// it covers, cut pixels and rows counted by their covered fraction. Factors must be at most 1.
/// Statuses: 0, 29, -6, -8, -9, -23, -201.
PrimitiveStatus ResizeSuperSample(ResizeRequest request);

} // namespace resize

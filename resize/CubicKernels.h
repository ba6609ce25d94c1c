#pragma once

// The cubic row kernels.

#include "resize/KernelArguments.h"

namespace resize {

/// Cubic kernels: multi-channel forms (8u, 16u, 32f), then one-channel forms. They take one
/// float fraction per destination row and column (in [-1, 2]) and four float work rows.
extern const ResizeKernel CubicKernelTable[6];

} // namespace resize

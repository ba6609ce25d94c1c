#pragma once

// The nearest-neighbour row kernels.

#include "resize/KernelArguments.h"

namespace resize {

/// Nearest-neighbour kernels: three-channel forms (8u, 16u, 32f), one-channel forms, then
/// four-channel forms.
extern const ResizeKernel NearestKernelTable[9];

} // namespace resize

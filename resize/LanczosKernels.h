#pragma once

// The Lanczos row kernels.

#include "resize/KernelArguments.h"

namespace resize {

/// Lanczos kernels: multi-channel forms (8u, 16u, 32f), then one-channel forms, then the same
/// six border-free (the engine runs only the first six). They take six float weights per
/// destination row and column (BuildLanczosWeights), six float work rows and the image's extent
/// around the region; taps beyond the image repeat its edge pixel or row, except in the
/// border-free forms, whose taps must all lie inside the image.
extern const ResizeKernel LanczosKernelTable[12];

} // namespace resize

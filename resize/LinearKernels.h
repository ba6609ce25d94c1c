#pragma once

// The linear row kernels.

#include "resize/KernelArguments.h"

#include <cstdint>

namespace resize {

/// Fixed-point weight 1.0 of the 8u and 16u linear tables (14 fraction bits).
inline constexpr std::int32_t kLinearOne = 16384;

/// Linear kernels: multi-channel forms (8u, 16u, 32f), then one-channel forms. The 8u and 16u
/// forms take one 16-bit weight of the lower row per destination row and a (left, right) pair
/// per column; the 32f forms take float fractions. Work rows: 16-bit, or float for 32f.
extern const ResizeKernel LinearKernelTable[6];

} // namespace resize

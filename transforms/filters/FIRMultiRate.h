#pragma once

// The block filter of multi-rate states: three kernels that read a phase table and groups of
// four coefficients.

#include "primitives/core/Status.h"

#include <cstdint>

struct FIRState;

namespace filters {

/// Filters n blocks of downFactor inputs into n blocks of upFactor outputs; -17 for a mode
/// other than 1, 2, 3 or a state without its tables.
PrimitiveStatus FilterMultiRate(const double *src, double *dst, std::int64_t n, FIRState &state);

} // namespace filters

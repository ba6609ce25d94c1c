#pragma once

// The complex transform of 128 values in two register passes: 8-point transforms down the
// columns of the data seen as 8 rows of 16, then 16-point transforms along the rows. Neither
// pass reorders the data in memory, so the destination is written once.

#include "transforms/fft/Engine.h"

namespace fft {

/// Complex transform of 128 values from src into dst (which may be src), natural order.
template <bool Inverse> void Transform128(const double *src, double *dst, Scaling<double> scaling);

/// Whether this CPU runs the build with eight lanes per vector (AVX-512) besides the one with four.
bool HasWideLanes();

/// Transform128 with the given lanes per vector: 4, or 8 where HasWideLanes(). Both give the same
/// values bit for bit.
template <bool Inverse>
void Transform128WithLanes(int lanes, const double *src, double *dst, Scaling<double> scaling);

} // namespace fft

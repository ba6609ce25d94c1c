#pragma once

// The complex transforms of 64 and 128 values in two register passes: 8-point transforms down the
// columns of the data seen as 8 rows of 8 or 16, then transforms along the rows. Neither pass
// reorders the data in memory, so the destination is written once.

#include "transforms/fft/Engine.h"

namespace fft {

/// Whether TwoPassTransform serves complex order m.
constexpr bool ServesTwoPass(int m) {
    return m == 6 || m == 7;
}

/// Complex transform of 2^m values (ServesTwoPass(m)) from src into dst (which may be src),
/// natural order.
template <bool Inverse>
void TwoPassTransform(int m, const double *src, double *dst, Scaling<double> scaling);

/// Whether this CPU runs the build with eight lanes per vector (AVX-512) besides the one with four.
bool HasWideLanes();

/// TwoPassTransform with the given lanes per vector: 4, or 8 where HasWideLanes(). Both give the
/// same values bit for bit.
template <bool Inverse>
void TwoPassTransformWithLanes(int lanes, int m, const double *src, double *dst,
                               Scaling<double> scaling);

} // namespace fft

#pragma once

// Vector forms of the cubic row filter and combiner: the scalar kernel's double operations in
// the same order, four or eight lanes at a time, so their results are identical to it.

#include "resize/VectorSupport.h"

#include <cstddef>
#include <cstdint>

namespace resize {

/// Destination rows that one call of the vector combiner writes at most.
inline constexpr std::int32_t kCubicCombineRows = 8;

/// The cubic coefficients of every destination column, formed once per resize: column j's at
/// a1[j], a2[j] and a3[j].
struct CubicColumnCoefficients {
    const double *a1, *a2, *a3;
};

/// The vector row filter with N double lanes (N = 4 is built for AVX2, N = 8 for AVX-512) of
/// element type T and Channels channels a pixel (1, 3 or 4).
template <int N, class T, int Channels> struct CubicRowLanes {
    /// The row filter for the leading whole groups of N destination columns: out[Channels j + c]
    /// for channel c of column j, pixels stride elements apart; returns how many columns it
    /// wrote. A three-channel row may write two floats past the last column it returns.
    static std::int32_t Row(const T *line, std::ptrdiff_t stride, const std::ptrdiff_t *columns,
                            const CubicColumnCoefficients &k, float *out, std::int32_t width);
};

/// The vector combiner with N double lanes into elements of type T.
template <int N, class T> struct CubicCombineLanes {
    /// The combiner of the four filtered rows into the leading whole groups of N of count
    /// consecutive elements of each of `rows` destination rows (at most kCubicCombineRows), row g
    /// with fraction fractions[g]; the differences of the four rows are formed once for all of
    /// them. Returns how many elements of each row it wrote.
    static std::int32_t Combine(T *const *outs, const float *fractions, std::int32_t rows,
                                std::int32_t count, const float *const window[4]);
};

/// The row filter of the width in use (not kNone).
template <class T, int Channels>
std::int32_t CubicRow(ResizeVectorWidth lanes, const T *line, std::ptrdiff_t stride,
                      const std::ptrdiff_t *columns, const CubicColumnCoefficients &k, float *out,
                      std::int32_t width) {
    return lanes == ResizeVectorWidth::kEight
               ? CubicRowLanes<8, T, Channels>::Row(line, stride, columns, k, out, width)
               : CubicRowLanes<4, T, Channels>::Row(line, stride, columns, k, out, width);
}

/// The combiner of the width in use (not kNone).
template <class T>
std::int32_t CubicCombine(ResizeVectorWidth lanes, T *const *outs, const float *fractions,
                          std::int32_t rows, std::int32_t count, const float *const window[4]) {
    return lanes == ResizeVectorWidth::kEight
               ? CubicCombineLanes<8, T>::Combine(outs, fractions, rows, count, window)
               : CubicCombineLanes<4, T>::Combine(outs, fractions, rows, count, window);
}

} // namespace resize

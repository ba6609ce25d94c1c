#pragma once

// The linear row filter, a vector of values at a time.

#include "resize/WorkArray.h"

#include <cstddef>
#include <cstdint>

namespace resize {

/// The linear row filter, planned once per resize: each group of filtered values (channels
/// packed) takes its two taps from one 128-byte window of the source row by byte permutations
/// (AVX-512 VBMI). 8-bit and 16-bit rows form (left wl + right wr + round) >> shift in sixteen
/// 32-bit lanes, float rows left + (right - left) t in eight double lanes, exactly as the scalar
/// filter does.
class LinearRowPlan {
public:
    /// Plans width columns of integer pixels of Channels channels, stride elements of
    /// elementBytes apart, column j from source element columns[j] with the weight pair
    /// weights[2j], weights[2j + 1]. Fails (the scalar filter runs) without the instructions or
    /// the memory, or when a group's taps span more than the window, as shrinking by more than
    /// about four does.
    LinearRowPlan(const std::ptrdiff_t *columns, const std::uint16_t *weights, std::int32_t width,
                  int channels, std::ptrdiff_t stride, int elementBytes, std::int32_t round,
                  int shift);

    /// Plans float pixels likewise, column j with the fraction fractions[j].
    LinearRowPlan(const std::ptrdiff_t *columns, const float *fractions, std::int32_t width,
                  int channels, std::ptrdiff_t stride);

    /// True when the plan can be applied.
    explicit operator bool() const { return ready_; }

    /// Filters the integer source row `line` into out.
    void Apply(const void *line, std::uint16_t *out) const;
    /// Filters the float source row `line` into out.
    void Apply(const void *line, float *out) const;

private:
    template <class Group, class Fill>
    void plan(const std::ptrdiff_t *columns, int channels, std::ptrdiff_t stride, Fill &&fill);

    std::int64_t values_, groups_;
    std::int32_t tapBytes_;
    int elementBytes_;
    std::int32_t round_ = 0;
    int shift_ = 0;
    WorkArray<std::uint8_t> plan_;
    bool ready_ = false;
};

} // namespace resize

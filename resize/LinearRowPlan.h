#pragma once

// The fixed-point linear row filter, sixteen values at a time.

#include "resize/WorkArray.h"

#include <cstddef>
#include <cstdint>

namespace resize {

/// The linear row filter of 8-bit and 16-bit rows, planned once per resize: each group of
/// sixteen filtered values (channels packed) takes its two taps from one 128-byte window of the
/// source row by byte permutations (AVX-512 VBMI) and forms (left wl + right wr + round) >>
/// shift in 32-bit lanes, exactly as the scalar filter does.
class LinearRowPlan {
public:
    /// Plans width columns of Channels channels, pixels stride elements of elementBytes apart,
    /// column j from source element columns[j] with the weight pair weights[2j], weights[2j + 1].
    /// Fails (the scalar filter runs) without the instructions or the memory, or when a group's
    /// taps span more than the window, as shrinking by more than about four does.
    LinearRowPlan(const std::ptrdiff_t *columns, const std::uint16_t *weights, std::int32_t width,
                  int channels, std::ptrdiff_t stride, int elementBytes, std::int32_t round,
                  int shift);

    /// True when the plan can be applied.
    explicit operator bool() const { return ready_; }

    /// Filters the source row `line` into out.
    void Apply(const void *line, std::uint16_t *out) const;

private:
    std::int64_t values_, groups_;
    std::int32_t tapBytes_;
    int elementBytes_;
    std::int32_t round_;
    int shift_;
    WorkArray<std::uint8_t> plan_;
    bool ready_ = false;
};

} // namespace resize

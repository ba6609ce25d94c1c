#pragma once

// The Lanczos row filter of the interior columns, eight outputs at a time.

#include "resize/WorkArray.h"

#include <cstddef>
#include <cstdint>

namespace resize {

/// The destination columns [begin, end) of a Lanczos row whose six taps all lie inside the
/// image: column indices never decrease, so the columns that need no clamping form one run.
struct LanczosInterior {
    std::int32_t begin, end;
};

/// The interior run of count columns of pixels stride elements apart, with left image columns
/// before the region and right from it to the image's edge.
LanczosInterior LanczosInteriorColumns(const std::ptrdiff_t *columns, std::ptrdiff_t stride,
                                       std::int32_t count, std::int32_t left, std::int32_t right);

/// The interior run of a Lanczos row filter, planned once per resize: each group of eight
/// filtered values (channels packed) takes its six taps from one 128-byte window of the source
/// row by byte permutations (AVX-512 VBMI), with each value's weights laid out beside them.
/// Every value is the scalar filter's double sum in the same order, so the results are the same.
class LanczosRowPlan {
public:
    /// Plans the values of columns [interior.begin, interior.end) of Channels channels, pixels
    /// stride elements of elementBytes apart (isFloat: 32-bit floats, else unsigned integers).
    /// Fails (the scalar filter runs) without the instructions or the memory, or when a group's
    /// taps span more than the window, as shrinking by more than about three does.
    LanczosRowPlan(const std::ptrdiff_t *columns, const float *weights, LanczosInterior interior,
                   int channels, std::ptrdiff_t stride, int elementBytes, bool isFloat);

    /// True when the plan can be applied.
    explicit operator bool() const { return ready_; }

    /// The interior run planned for.
    LanczosInterior Interior() const { return interior_; }

    /// Filters the interior run of the source row `line` into out (the whole filtered row).
    void Apply(const void *line, float *out) const;

private:
    LanczosInterior interior_;
    int channels_;
    std::int64_t values_, groups_;
    std::int32_t tapBytes_; // from one tap to the next
    std::int32_t elementBytes_;
    bool isFloat_;
    WorkArray<std::uint8_t> plan_;
    bool ready_ = false;
};

} // namespace resize

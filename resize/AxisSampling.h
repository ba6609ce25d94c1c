#pragma once

// Where each destination pixel along one axis samples the source.

#include "resize/ResizeRequest.h"

#include <cstddef>
#include <cstdint>

namespace resize {

/// One axis of a resize: where each destination pixel samples the source.
struct AxisSampling {
    std::int32_t count;     ///< destination pixels along the axis
    double first;           ///< source position of the first one (start plus shift)
    double step;            ///< added once per destination pixel
    std::int32_t origin;    ///< the region's first pixel in the image
    std::int32_t imageSize; ///< image pixels along the axis
    std::ptrdiff_t last() const { return std::ptrdiff_t{imageSize} - origin - 1; }
};

/// The sampling of one axis for an interpolation, a size rule, the clipped region size, the
/// factor and the shift.
AxisSampling SampleAxis(std::int32_t interpolation, ResizeSizeRule rule, std::int32_t count,
                        std::int32_t regionSize, double factor, double shift, std::int32_t origin,
                        std::int32_t imageSize);

/// Calls visit(i, j, t) for each destination pixel i with its integer source index j (relative
/// to the region; positions are running sums, j = trunc(position + 1e-7), t = position - j) and
/// clamped to the image's last pixel. A clamped index reports clamped = true.
template <class Visit> void ForEachSample(const AxisSampling &axis, Visit &&visit) {
    const std::ptrdiff_t last = axis.last();
    double position = axis.first;
    for (std::int32_t i = 0; i < axis.count; ++i, position += axis.step) {
        const double shifted = position + 1e-7;
        if (!(shifted < static_cast<double>(last + 1)))
            visit(i, last, 0.0, true);
        else {
            const auto j = static_cast<std::ptrdiff_t>(shifted);
            visit(i, j, position - static_cast<double>(j), false);
        }
    }
}

} // namespace resize

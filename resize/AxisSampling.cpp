#include "resize/AxisSampling.h"

namespace resize {

AxisSampling SampleAxis(std::int32_t interpolation, ResizeSizeRule rule, std::int32_t count,
                        std::int32_t regionSize, double factor, double shift, std::int32_t origin,
                        std::int32_t imageSize) {
    const bool nearest = interpolation == kResizeNearest;
    double step = factor;
    if (rule == ResizeSizeRule::kRatio) {
        // Interpolating kernels map the region's first and last pixels onto the destination's.
        const double scaled = regionSize * factor;
        step = nearest ? 1.0 / factor : scaled > 1.0 ? (regionSize - 1) / (scaled - 1.0) : 0.0;
    }
    const double start = nearest ? step * 0.5 : 0.0;
    return {count, start + shift, step, origin, imageSize};
}

} // namespace resize

#include "resize/CenterGeometry.h"

#include "primitives/core/ScalarMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace resize {

namespace {

// trunc(x) kept inside the signed 32-bit range; NaN (only from infinite factors) gives 0.
std::int32_t truncSaturated(double x) {
    constexpr double kLow = std::numeric_limits<std::int32_t>::min();
    constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(x))
        return 0;
    return static_cast<std::int32_t>(std::clamp(std::trunc(x), kLow, kHigh));
}

std::int32_t ceilSaturated(double x) {
    return static_cast<std::int32_t>(primitives::PrimCeil(x));
}

// The destination span of one axis and the source span and shift that feed it.
struct AxisPlacement {
    std::int32_t destinationStart, destinationSize, sourceStart, sourceSize;
    double shift;
};

AxisPlacement placeAxis(std::int32_t regionStart, std::int32_t regionSize,
                        std::int32_t destinationSize, double factor, double centre) {
    const double half = destinationSize * 0.5;
    const double landing = half + factor * (regionStart - centre);
    const std::int32_t start = std::max(ceilSaturated(landing), 0);
    // The text uses the absolute far edge here; the size rule later caps the width.
    const double farEdge = std::int64_t{regionStart} + regionSize;
    const std::int64_t end =
        truncSaturated(std::min<double>(destinationSize, landing + factor * farEdge));
    const std::int64_t size = std::clamp<std::int64_t>(end - start, INT32_MIN, INT32_MAX);
    const std::int32_t sourceSize =
        ceilSaturated(std::min<double>(regionSize, (destinationSize - landing) / factor));
    const double source = centre + (start - half) / factor;
    const std::int32_t sourceStart = truncSaturated(source);
    return {start, static_cast<std::int32_t>(size), sourceStart, sourceSize,
            source - static_cast<double>(sourceStart)};
}

} // namespace

PrimitiveStatus ResizeCenterGeometry(std::int32_t sourceWidth, std::int32_t sourceHeight,
                                     std::int32_t regionX, std::int32_t regionY,
                                     std::int32_t regionWidth, std::int32_t regionHeight,
                                     std::int32_t destinationWidth, std::int32_t destinationHeight,
                                     double factorX, double factorY, double centreX, double centreY,
                                     ResizeRect *rectangle, ResizeRect *sourceRegion,
                                     double *shiftX, double *shiftY) {
    ResizeRect region{regionX, regionY, regionWidth, regionHeight};
    if (sourceWidth <= 0 || sourceHeight <= 0 || region.x < 0 || region.y < 0 ||
        region.width <= 0 || region.height <= 0)
        return kPrimSizeErr;
    if (region.x >= sourceWidth || region.y >= sourceHeight)
        return kPrimRegionOutside;
    if (destinationWidth <= 0 || destinationHeight <= 0)
        return kPrimSizeErr;
    if (!(factorX > 0.0) || !(factorY > 0.0))
        return kPrimResizeFactorErr;
    // A centre that is no number would give no shift: refused with the other placing arguments.
    if (!std::isfinite(centreX) || !std::isfinite(centreY))
        return kPrimResizeFactorErr;
    if (rectangle == nullptr || sourceRegion == nullptr || shiftX == nullptr || shiftY == nullptr)
        return kPrimNullPtr;

    region.width = std::min<std::int64_t>(region.width, std::int64_t{sourceWidth} - region.x);
    region.height = std::min<std::int64_t>(region.height, std::int64_t{sourceHeight} - region.y);
    const AxisPlacement x = placeAxis(region.x, region.width, destinationWidth, factorX, centreX);
    const AxisPlacement y = placeAxis(region.y, region.height, destinationHeight, factorY, centreY);
    *rectangle = {x.destinationStart, y.destinationStart, x.destinationSize, y.destinationSize};
    *sourceRegion = {x.sourceStart, y.sourceStart, x.sourceSize, y.sourceSize};
    *shiftX = x.shift;
    *shiftY = y.shift;
    return kPrimOk;
}

} // namespace resize

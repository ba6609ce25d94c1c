#include "resize/ResizeRules.h"

#include <cstdint>

namespace resize {

namespace {

// One axis of the ratio size rule. The comparison runs in double so that a huge product never
// goes through a truncation to 32 bits.
PrimitiveStatus fitAxis(std::int32_t regionSize, double factor, std::int32_t &destinationSize) {
    const double scaled = regionSize * factor + 1e-7;
    if (destinationSize <= scaled)
        return kPrimOk;
    const auto whole = static_cast<std::int32_t>(scaled);
    if (whole > 0)
        destinationSize = whole;
    else if (scaled >= 0.5)
        destinationSize = 1;
    else
        return kPrimResizeTooSmall;
    return kPrimOk;
}

} // namespace

PrimitiveStatus CheckResizeArguments(const ResizeRequest &r) {
    if (r.source == nullptr || r.destination == nullptr)
        return kPrimNullPtr;
    if (r.sourceWidth <= 0 || r.sourceHeight <= 0 || r.regionX < 0 || r.regionY < 0 ||
        r.regionWidth <= 0 || r.regionHeight <= 0)
        return kPrimSizeErr;
    if (r.regionX >= r.sourceWidth || r.regionY >= r.sourceHeight)
        return kPrimRegionOutside;
    if (r.destinationWidth <= 0 || r.destinationHeight <= 0)
        return kPrimSizeErr;
    if (!(r.factorX > 0.0) || !(r.factorY > 0.0))
        return kPrimResizeFactorErr;
    return kPrimOk;
}

std::int32_t ReduceInterpolation(std::int32_t interpolation, std::int32_t sourceWidth,
                                 std::int32_t sourceHeight) {
    const std::int32_t smaller = sourceWidth < sourceHeight ? sourceWidth : sourceHeight;
    if (smaller < 8 && interpolation == kResizeLanczos)
        interpolation = kResizeCubic;
    if (smaller < 4 && interpolation == kResizeCubic)
        interpolation = kResizeLinear;
    if (smaller < 2)
        interpolation = kResizeNearest;
    return interpolation;
}

void ClipRegion(ResizeRequest &r) {
    if (std::int64_t{r.regionX} + r.regionWidth > r.sourceWidth)
        r.regionWidth = r.sourceWidth - r.regionX;
    if (std::int64_t{r.regionY} + r.regionHeight > r.sourceHeight)
        r.regionHeight = r.sourceHeight - r.regionY;
}

PrimitiveStatus ApplyRatioSizeRule(ResizeRequest &r) {
    const PrimitiveStatus status = fitAxis(r.regionWidth, r.factorX, r.destinationWidth);
    if (status != kPrimOk)
        return status;
    return fitAxis(r.regionHeight, r.factorY, r.destinationHeight);
}

} // namespace resize

#include "resize/ResizeRequest.h"

namespace resize {

ResizeRequest RegionRequest(const void *source, std::int32_t sourceWidth, std::int32_t sourceHeight,
                            std::int32_t sourceStep, std::int32_t regionX, std::int32_t regionY,
                            std::int32_t regionWidth, std::int32_t regionHeight, void *destination,
                            std::int32_t destinationStep, std::int32_t destinationWidth,
                            std::int32_t destinationHeight, double factorX, double factorY,
                            std::int32_t pixelStride, std::int32_t channelCount,
                            ResizeElement element, bool planar) {
    ResizeRequest r;
    r.source = source;
    r.sourceWidth = sourceWidth;
    r.sourceHeight = sourceHeight;
    r.sourceStep = sourceStep;
    r.regionX = regionX;
    r.regionY = regionY;
    r.regionWidth = regionWidth;
    r.regionHeight = regionHeight;
    r.destination = destination;
    r.destinationStep = destinationStep;
    r.destinationWidth = destinationWidth;
    r.destinationHeight = destinationHeight;
    r.factorX = factorX;
    r.factorY = factorY;
    r.pixelStride = pixelStride;
    r.channelCount = channelCount;
    r.element = element;
    r.planar = planar;
    return r;
}

} // namespace resize

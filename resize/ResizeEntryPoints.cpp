#include "resize/CenterGeometry.h"
#include "resize/Resize.h"
#include "resize/ResizeEngine.h"
#include "resize/SuperSample.h"

using namespace resize;

namespace {

// Area averaging only shrinks; every other case (and a NaN factor) goes to the engine, which
// rejects code 8.
bool takesAreaAveraging(const ResizeRequest &r) {
    return r.interpolation == kResizeSuperSample && r.factorX <= 1.0 && r.factorY <= 1.0;
}

PrimitiveStatus runResize(const ResizeRequest &r) {
    return takesAreaAveraging(r) ? ResizeSuperSample(r) : ResizeEngine(r);
}

// The request of a plain entry point: the region, its format and the interpolation code.
ResizeRequest makeRequest(const void *source, std::int32_t sourceWidth, std::int32_t sourceHeight,
                          std::int32_t sourceStep, std::int32_t regionX, std::int32_t regionY,
                          std::int32_t regionWidth, std::int32_t regionHeight, void *destination,
                          std::int32_t destinationStep, std::int32_t destinationWidth,
                          std::int32_t destinationHeight, double factorX, double factorY,
                          std::int32_t interpolation, std::int32_t channels,
                          ResizeElement element) {
    ResizeRequest r =
        RegionRequest(source, sourceWidth, sourceHeight, sourceStep, regionX, regionY, regionWidth,
                      regionHeight, destination, destinationStep, destinationWidth,
                      destinationHeight, factorX, factorY, channels, channels, element, false);
    r.interpolation = interpolation;
    return r;
}

} // namespace

// The argument list every plain entry point forwards unchanged.
#define RESIZE_FORWARD                                                                             \
    source, sourceWidth, sourceHeight, sourceStep, regionX, regionY, regionWidth, regionHeight,    \
        destination, destinationStep, destinationWidth, destinationHeight, factorX, factorY,       \
        interpolation

extern "C" {

PrimitiveStatus ippiResize_8u_C3R(const std::uint8_t *source, std::int32_t sourceWidth,
                                  std::int32_t sourceHeight, std::int32_t sourceStep,
                                  std::int32_t regionX, std::int32_t regionY,
                                  std::int32_t regionWidth, std::int32_t regionHeight,
                                  std::uint8_t *destination, std::int32_t destinationStep,
                                  std::int32_t destinationWidth, std::int32_t destinationHeight,
                                  double factorX, double factorY, std::int32_t interpolation) {
    return runResize(makeRequest(RESIZE_FORWARD, 3, ResizeElement::k8u));
}

PrimitiveStatus ippiResize_8u_C4R(const std::uint8_t *source, std::int32_t sourceWidth,
                                  std::int32_t sourceHeight, std::int32_t sourceStep,
                                  std::int32_t regionX, std::int32_t regionY,
                                  std::int32_t regionWidth, std::int32_t regionHeight,
                                  std::uint8_t *destination, std::int32_t destinationStep,
                                  std::int32_t destinationWidth, std::int32_t destinationHeight,
                                  double factorX, double factorY, std::int32_t interpolation) {
    return runResize(makeRequest(RESIZE_FORWARD, 4, ResizeElement::k8u));
}

PrimitiveStatus ippiResize_8u_C1R(const std::uint8_t *source, std::int32_t sourceWidth,
                                  std::int32_t sourceHeight, std::int32_t sourceStep,
                                  std::int32_t regionX, std::int32_t regionY,
                                  std::int32_t regionWidth, std::int32_t regionHeight,
                                  std::uint8_t *destination, std::int32_t destinationStep,
                                  std::int32_t destinationWidth, std::int32_t destinationHeight,
                                  double factorX, double factorY, std::int32_t interpolation) {
    return runResize(makeRequest(RESIZE_FORWARD, 1, ResizeElement::k8u));
}

PrimitiveStatus ippiResize_16u_C1R(const std::uint16_t *source, std::int32_t sourceWidth,
                                   std::int32_t sourceHeight, std::int32_t sourceStep,
                                   std::int32_t regionX, std::int32_t regionY,
                                   std::int32_t regionWidth, std::int32_t regionHeight,
                                   std::uint16_t *destination, std::int32_t destinationStep,
                                   std::int32_t destinationWidth, std::int32_t destinationHeight,
                                   double factorX, double factorY, std::int32_t interpolation) {
    return runResize(makeRequest(RESIZE_FORWARD, 1, ResizeElement::k16u));
}

#undef RESIZE_FORWARD

PrimitiveStatus ippiResizeCenter_8u_C4R(
    const std::uint8_t *source, std::int32_t sourceWidth, std::int32_t sourceHeight,
    std::int32_t sourceStep, std::int32_t regionX, std::int32_t regionY, std::int32_t regionWidth,
    std::int32_t regionHeight, std::uint8_t *destination, std::int32_t destinationStep,
    std::int32_t destinationWidth, std::int32_t destinationHeight, double factorX, double factorY,
    double centreX, double centreY, std::int32_t interpolation) {
    if (destination == nullptr)
        return kPrimNullPtr;
    ResizeRect rectangle;
    ResizeRect region;
    double shiftX = 0.0;
    double shiftY = 0.0;
    const PrimitiveStatus status =
        ResizeCenterGeometry(sourceWidth, sourceHeight, regionX, regionY, regionWidth, regionHeight,
                             destinationWidth, destinationHeight, factorX, factorY, centreX,
                             centreY, &rectangle, &region, &shiftX, &shiftY);
    if (status != kPrimOk)
        return status;
    // An empty rectangle is rejected by the checks that follow; only a real one moves the corner.
    std::uint8_t *corner = destination;
    if (rectangle.width > 0 && rectangle.height > 0)
        corner += std::ptrdiff_t{rectangle.x} * 4 + std::ptrdiff_t{rectangle.y} * destinationStep;
    ResizeRequest r =
        makeRequest(source, sourceWidth, sourceHeight, sourceStep, region.x, region.y, region.width,
                    region.height, corner, destinationStep, rectangle.width, rectangle.height,
                    factorX, factorY, interpolation, 4, ResizeElement::k8u);
    if (takesAreaAveraging(r))
        return ResizeSuperSample(r);
    r.shiftX = shiftX;
    r.shiftY = shiftY;
    return ResizeEngine(r);
}

} // extern "C"

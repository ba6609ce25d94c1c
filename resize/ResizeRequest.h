#pragma once

// A resize request: images, regions, factors, element type and interpolation.

#include "resize/Resize.h"

#include <cstddef>
#include <cstdint>

namespace resize {

/// Element type of an image.
enum class ResizeElement : std::int32_t { k8u = 0, k16u = 1, k32f = 2 };

/// How the factors are read: as source steps per destination pixel (0) or as destination
/// pixels per source pixel (1, the rule every entry point uses).
enum class ResizeSizeRule : std::int32_t { kSourceStep = 0, kRatio = 1 };

/// One resize call: images, region, factors and pixel layout, shared by the engine, area
/// averaging and the centred geometry. Steps are in bytes.
struct ResizeRequest {
    const void *source = nullptr; ///< first pixel of the image, or the plane-pointer array
    std::int32_t sourceWidth = 0;
    std::int32_t sourceHeight = 0;
    std::int32_t sourceStep = 0;
    std::int32_t regionX = 0;
    std::int32_t regionY = 0;
    std::int32_t regionWidth = 0;
    std::int32_t regionHeight = 0;
    void *destination = nullptr; ///< the region's top-left pixel, or the plane-pointer array
    std::int32_t destinationStep = 0;
    std::int32_t destinationWidth = 0;
    std::int32_t destinationHeight = 0;
    double factorX = 0.0;
    double factorY = 0.0;
    double shiftX = 0.0; ///< added to every source position (centred resize only)
    double shiftY = 0.0;
    std::int32_t pixelStride = 1;  ///< elements from one pixel to the next
    std::int32_t channelCount = 1; ///< elements resized per pixel
    ResizeElement element = ResizeElement::k8u;
    bool planar = false; ///< separate planes, one element per pixel in each
    std::int32_t interpolation = kResizeNearest;
    ResizeSizeRule sizeRule = ResizeSizeRule::kRatio;
};

/// A request for the region of an image and the factors (the arguments every resize routine
/// takes first, in this order) and the pixel layout; shifts, interpolation and size rule keep
/// their defaults.
ResizeRequest RegionRequest(const void *source, std::int32_t sourceWidth, std::int32_t sourceHeight,
                            std::int32_t sourceStep, std::int32_t regionX, std::int32_t regionY,
                            std::int32_t regionWidth, std::int32_t regionHeight, void *destination,
                            std::int32_t destinationStep, std::int32_t destinationWidth,
                            std::int32_t destinationHeight, double factorX, double factorY,
                            std::int32_t pixelStride, std::int32_t channelCount,
                            ResizeElement element, bool planar);

/// True for the element types a resize reads: 0 (8u), 1 (16u) and 2 (32f).
inline bool IsResizeElement(std::int32_t elementType) {
    return elementType >= 0 && elementType <= 2;
}

/// Bytes per element of an element type.
inline std::ptrdiff_t ElementSize(ResizeElement element) {
    constexpr std::ptrdiff_t sizes[] = {1, 2, 4};
    return sizes[static_cast<int>(element)];
}

} // namespace resize

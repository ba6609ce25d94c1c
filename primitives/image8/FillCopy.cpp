#include "primitives/image8/Image8.h"

#include "primitives/core/Checks.h"
#include "primitives/core/ImageRows.h"
#include "primitives/memory/ElementCopy.h"

#include <cstring>

using namespace primitives;

namespace {

// One 4-byte pixel; byte alignment, so any row address will do.
struct Pixel4 {
    std::uint8_t Bytes[4];
};

} // namespace

PrimitiveStatus ippiCopy_8u_C4R(const std::uint8_t *src, std::int32_t srcStep, std::uint8_t *dst,
                                std::int32_t dstStep, std::int32_t width, std::int32_t height) {
    return CopyImageRows(reinterpret_cast<const Pixel4 *>(src), srcStep,
                         reinterpret_cast<Pixel4 *>(dst), dstStep, width, height);
}

PrimitiveStatus ippiSet_8u_C4R(const std::uint8_t value[4], std::uint8_t *dst, std::int32_t dstStep,
                               std::int32_t width, std::int32_t height) {
    PrimitiveStatus status = CheckImageArgs(width, height, value, dst);
    if (status == kPrimOk) {
        status = CheckSteps(dstStep);
    }
    if (status != kPrimOk) {
        return status;
    }
    for (std::int32_t y = 0; y < height; ++y) {
        std::uint8_t *row = ImageRow(dst, dstStep, y);
        for (std::int32_t x = 0; x < width; ++x) {
            std::memcpy(row + std::ptrdiff_t{x} * 4, value, 4);
        }
    }
    return kPrimOk;
}

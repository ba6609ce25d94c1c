#include "primitives/image8/Image8.h"

#include "primitives/core/Checks.h"
#include "primitives/core/ImageRows.h"

#include <algorithm>
#include <cstring>

using namespace primitives;

namespace {

constexpr std::int32_t kFlipRows = 0;
constexpr std::int32_t kFlipColumns = 1;
constexpr std::int32_t kFlipBoth = 2;

bool FlipsRows(std::int32_t axis) {
    return axis == kFlipRows || axis == kFlipBoth;
}
bool FlipsColumns(std::int32_t axis) {
    return axis == kFlipColumns || axis == kFlipBoth;
}

template <int Channels>
PrimitiveStatus MirrorInto(const std::uint8_t *src, std::int32_t srcStep, std::uint8_t *dst,
                           std::int32_t dstStep, std::int32_t width, std::int32_t height,
                           std::int32_t axis) {
    const PrimitiveStatus status = CheckImageArgs(width, height, src, dst);
    if (status != kPrimOk) {
        return status;
    }
    if (axis < kFlipRows || axis > kFlipBoth) {
        return kPrimMirrorAxisErr;
    }
    for (std::int32_t y = 0; y < height; ++y) {
        const std::uint8_t *from = ImageRow(src, srcStep, FlipsRows(axis) ? height - 1 - y : y);
        std::uint8_t *to = ImageRow(dst, dstStep, y);
        for (std::int32_t x = 0; x < width; ++x) {
            const std::int32_t sourceX = FlipsColumns(axis) ? width - 1 - x : x;
            std::memcpy(to + std::ptrdiff_t{x} * Channels,
                        from + std::ptrdiff_t{sourceX} * Channels, Channels);
        }
    }
    return kPrimOk;
}

// Swaps two pixels of three bytes.
void SwapPixels(std::uint8_t *p, std::uint8_t *q) {
    std::swap_ranges(p, p + 3, q);
}

} // namespace

PrimitiveStatus ippiMirror_8u_C3R(const std::uint8_t *src, std::int32_t srcStep, std::uint8_t *dst,
                                  std::int32_t dstStep, std::int32_t width, std::int32_t height,
                                  std::int32_t axis) {
    return MirrorInto<3>(src, srcStep, dst, dstStep, width, height, axis);
}

PrimitiveStatus ippiMirror_8u_C4R(const std::uint8_t *src, std::int32_t srcStep, std::uint8_t *dst,
                                  std::int32_t dstStep, std::int32_t width, std::int32_t height,
                                  std::int32_t axis) {
    return MirrorInto<4>(src, srcStep, dst, dstStep, width, height, axis);
}

// Swaps pairs: whole rows for the row flip, pixels within each row for the column flip; both
// together give the half turn, the middle row of an odd height only reversed.
PrimitiveStatus ippiMirror_8u_C3IR(std::uint8_t *srcDst, std::int32_t step, std::int32_t width,
                                   std::int32_t height, std::int32_t axis) {
    const PrimitiveStatus status = CheckImageArgs(width, height, srcDst);
    if (status != kPrimOk) {
        return status;
    }
    if (axis < kFlipRows || axis > kFlipBoth) {
        return kPrimMirrorAxisErr;
    }
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{width} * 3;
    if (FlipsRows(axis)) {
        for (std::int32_t y = 0; y < height / 2; ++y) {
            std::uint8_t *top = ImageRow(srcDst, step, y);
            std::swap_ranges(top, top + rowBytes, ImageRow(srcDst, step, height - 1 - y));
        }
    }
    if (FlipsColumns(axis)) {
        for (std::int32_t y = 0; y < height; ++y) {
            std::uint8_t *row = ImageRow(srcDst, step, y);
            for (std::int32_t x = 0; x < width / 2; ++x) {
                SwapPixels(row + std::ptrdiff_t{x} * 3, row + std::ptrdiff_t{width - 1 - x} * 3);
            }
        }
    }
    return kPrimOk;
}

#include "primitives/image8/Image8.h"

#include "primitives/core/Checks.h"
#include "primitives/core/ImageRows.h"

#include <algorithm>

using namespace primitives;

namespace {

constexpr int kColours = 3;
constexpr int kAlpha = 3;
constexpr std::int32_t kOperations = 6;

// About a * b / 255.
int Mul(int a, int b) {
    const int p = a * b;
    return (p + (p >> 8) + 1) >> 8;
}

int Sat(int v) {
    return std::min(v, 255);
}

// Colour of one channel: a, b the colours, pa, pb the alphas of A and B.
int Colour(std::int32_t operation, bool premultiplied, int a, int b, int pa, int pb) {
    if (premultiplied) {
        switch (operation) {
        case 0:
            return Sat(a + Mul(b, 255 - pa));
        case 1:
            return Mul(a, pb);
        case 2:
            return Mul(a, 255 - pb);
        case 3:
            return Sat(Mul(a, pb) + Mul(b, 255 - pa));
        case 4:
            return Sat(Mul(a, 255 - pb) + Mul(b, 255 - pa));
        default:
            return Sat(a + b);
        }
    }
    switch (operation) {
    case 0:
        return Mul(a, pa) + Mul(Mul(b, pb), 255 - pa);
    case 1:
        return Mul(Mul(a, pa), pb);
    case 2:
        return Mul(Mul(a, pa), 255 - pb);
    case 3:
        return Mul(Mul(a, pa), pb) + Mul(Mul(b, pb), 255 - pa);
    case 4:
        return Mul(Mul(a, pa), 255 - pb) + Mul(Mul(b, pb), 255 - pa);
    default:
        return Sat(Mul(a, pa) + Mul(b, pb));
    }
}

int Alpha(std::int32_t operation, int pa, int pb) {
    switch (operation) {
    case 0:
        return pa + Mul(pb, 255 - pa);
    case 1:
        return Mul(pb, pa);
    case 2:
        return Mul(pa, 255 - pb);
    case 3:
        return pb;
    case 4:
        return Mul(pa, 255 - pb) + Mul(pb, 255 - pa);
    default:
        return Sat(pa + pb);
    }
}

} // namespace

PrimitiveStatus ippiAlphaComp_8u_AC4R(const std::uint8_t *srcA, std::int32_t stepA,
                                      const std::uint8_t *srcB, std::int32_t stepB,
                                      std::uint8_t *dst, std::int32_t dstStep, std::int32_t width,
                                      std::int32_t height, std::int32_t type) {
    const PrimitiveStatus status = CheckImageArgs(width, height, srcA, srcB, dst);
    if (status != kPrimOk) {
        return status;
    }
    if (type < 0 || type >= 2 * kOperations) {
        return kPrimAlphaTypeErr;
    }
    const std::int32_t operation = type % kOperations;
    const bool premultiplied = type >= kOperations;
    for (std::int32_t y = 0; y < height; ++y) {
        const std::uint8_t *a = ImageRow(srcA, stepA, y);
        const std::uint8_t *b = ImageRow(srcB, stepB, y);
        std::uint8_t *d = ImageRow(dst, dstStep, y);
        for (std::int32_t x = 0; x < width; ++x, a += 4, b += 4, d += 4) {
            const int pa = a[kAlpha];
            const int pb = b[kAlpha];
            // Every form stays within 0..255; the unsaturated ones by the arithmetic of Mul.
            for (int c = 0; c < kColours; ++c) {
                d[c] =
                    static_cast<std::uint8_t>(Colour(operation, premultiplied, a[c], b[c], pa, pb));
            }
            d[kAlpha] = static_cast<std::uint8_t>(Alpha(operation, pa, pb));
        }
    }
    return kPrimOk;
}

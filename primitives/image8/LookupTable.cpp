#include "primitives/image8/Image8.h"

#include "primitives/core/Checks.h"
#include "primitives/core/ImageRows.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace primitives;

namespace {

constexpr int kChannels = 4;
using Table = std::array<std::uint8_t, 256>;

// Identity outside the levels (the last level itself included), linear between consecutive ones.
Table BuildTable(const std::int32_t *values, const std::int32_t *levels, std::int32_t count) {
    Table table;
    for (int j = 0; j < 256; ++j) {
        table[j] = static_cast<std::uint8_t>(j);
    }
    for (std::int32_t i = 0; i + 1 < count; ++i) {
        const std::int64_t l0 = levels[i], l1 = levels[i + 1];
        if (l0 >= l1) {
            continue;
        }
        const std::int64_t v0 = values[i], v1 = values[i + 1];
        const std::int64_t from = std::clamp<std::int64_t>(l0, 0, 255);
        const std::int64_t to = std::clamp<std::int64_t>(l1, 0, 256);
        if (to - from == 1) {
            table[from] = static_cast<std::uint8_t>(std::clamp<std::int64_t>(v0, 0, 255));
            continue;
        }
        const double slope = static_cast<double>(v1 - v0) / static_cast<double>(l1 - l0);
        for (std::int64_t j = from; j < to; ++j) {
            const double v = 0.5 + static_cast<double>(v0) + slope * static_cast<double>(j - l0);
            table[j] = static_cast<std::uint8_t>(std::trunc(std::clamp(v, 0.0, 255.0)));
        }
    }
    for (std::int64_t j = std::clamp<std::int64_t>(levels[count - 1], 0, 256); j < 256; ++j) {
        table[j] = static_cast<std::uint8_t>(j);
    }
    return table;
}

PrimitiveStatus CheckCurves(const std::int32_t *const values[kChannels],
                            const std::int32_t *const levels[kChannels],
                            const std::int32_t levelCounts[kChannels]) {
    for (int c = 0; c < kChannels; ++c) {
        if (values[c] == nullptr || levels[c] == nullptr) {
            return kPrimNullPtr;
        }
        if (levelCounts[c] < 2) {
            return kPrimLutLevelsErr;
        }
    }
    return kPrimOk;
}

} // namespace

PrimitiveStatus ippiLUT_Linear_8u_C4R(const std::uint8_t *src, std::int32_t srcStep,
                                      std::uint8_t *dst, std::int32_t dstStep, std::int32_t width,
                                      std::int32_t height, const std::int32_t *values[4],
                                      const std::int32_t *levels[4],
                                      const std::int32_t levelCounts[4]) {
    PrimitiveStatus status = src == nullptr || dst == nullptr || values == nullptr ||
                                     levels == nullptr || levelCounts == nullptr
                                 ? kPrimNullPtr
                                 : CheckCurves(values, levels, levelCounts);
    if (status == kPrimOk) {
        status = CheckImageArgs(width, height, src, dst);
    }
    if (status == kPrimOk) {
        status = CheckSteps(srcStep, dstStep);
    }
    if (status != kPrimOk) {
        return status;
    }
    std::array<Table, kChannels> tables;
    for (int c = 0; c < kChannels; ++c) {
        tables[c] = BuildTable(values[c], levels[c], levelCounts[c]);
    }
    for (std::int32_t y = 0; y < height; ++y) {
        const std::uint8_t *from = ImageRow(src, srcStep, y);
        std::uint8_t *to = ImageRow(dst, dstStep, y);
        for (std::ptrdiff_t i = 0; i < std::ptrdiff_t{width} * kChannels; ++i) {
            to[i] = tables[i % kChannels][from[i]];
        }
    }
    return kPrimOk;
}

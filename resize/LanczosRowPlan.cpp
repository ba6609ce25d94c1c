#include "resize/LanczosRowPlan.h"

#include "resize/TapWindow.h"
#include "resize/VectorSupport.h"

#include <algorithm>
#include <cstring>
#include <immintrin.h>

namespace resize {

namespace {

constexpr int kLanes = 8;

// One group's plan: its window and the six weights of each lane.
struct GroupPlan {
    TapWindow window;
    float weights[6][kLanes];
};

template <bool Float>
SV_TAP_WINDOW_TARGET void applyGroups(const GroupPlan *plans, std::int64_t groups,
                                      std::int64_t values, std::int32_t tapBytes,
                                      std::uint64_t keep, const std::uint8_t *line, float *out) {
    const __m512i step = _mm512_set1_epi8(static_cast<char>(tapBytes));
    for (std::int64_t g = 0; g < groups; ++g) {
        const GroupPlan &p = plans[g];
        const WindowBytes bytes = LoadTapWindow(p.window, line);
        __m512i index = _mm512_loadu_si512(p.window.index);
        __m512d sum = _mm512_mul_pd(_mm512_maskz_cvtps_pd(0xFF, _mm256_loadu_ps(p.weights[0])),
                                    TapDoubles<Float>(bytes, index, keep));
        for (int t = 1; t < 6; ++t) {
            index = _mm512_add_epi8(index, step);
            sum = _mm512_add_pd(
                sum, _mm512_mul_pd(_mm512_maskz_cvtps_pd(0xFF, _mm256_loadu_ps(p.weights[t])),
                                   TapDoubles<Float>(bytes, index, keep)));
        }
        const std::int64_t left = values - g * kLanes;
        const __mmask8 lanes = left >= kLanes ? 0xFF : static_cast<__mmask8>((1u << left) - 1);
        _mm256_mask_storeu_ps(out + g * kLanes, lanes, _mm512_maskz_cvtpd_ps(0xFF, sum));
    }
}

} // namespace

LanczosInterior LanczosInteriorColumns(const std::ptrdiff_t *columns, std::ptrdiff_t stride,
                                       std::int32_t count, std::int32_t left, std::int32_t right) {
    std::int32_t begin = 0;
    while (begin < count && columns[begin] / stride - 2 < -left)
        ++begin;
    std::int32_t end = count;
    while (end > begin && columns[end - 1] / stride + 3 > right - 1)
        --end;
    return {begin, end};
}

LanczosRowPlan::LanczosRowPlan(const std::ptrdiff_t *columns, const float *weights,
                               LanczosInterior interior, int channels, std::ptrdiff_t stride,
                               int elementBytes, bool isFloat)
    : interior_(interior), channels_(channels),
      values_(std::int64_t{interior.end - interior.begin} * channels),
      groups_((values_ + kLanes - 1) / kLanes),
      tapBytes_(static_cast<std::int32_t>(stride * elementBytes)), elementBytes_(elementBytes),
      isFloat_(isFloat),
      plan_(ResizeByteShufflesAvailable() ? groups_ * std::int64_t{sizeof(GroupPlan)} : 0) {
    if (!plan_)
        return;
    auto *plans = reinterpret_cast<GroupPlan *>(plan_.get());
    const std::int64_t first = std::int64_t{interior.begin} * channels;
    for (std::int64_t g = 0; g < groups_; ++g) {
        GroupPlan &p = plans[g];
        std::memset(&p, 0, sizeof p);
        const std::int64_t lanes = std::min<std::int64_t>(kLanes, values_ - g * kLanes);
        // Byte of each lane's first tap from the row's start.
        std::int64_t firstTap[kLanes];
        for (std::int64_t l = 0; l < lanes; ++l) {
            const std::int64_t k = first + g * kLanes + l;
            const std::int64_t column = k / channels;
            firstTap[l] = (columns[column] - 2 * stride + k % channels) * elementBytes;
            for (int t = 0; t < 6; ++t)
                p.weights[t][l] = weights[6 * column + t];
        }
        if (!PlanTapWindow(firstTap, static_cast<int>(lanes), 6, tapBytes_, elementBytes, p.window))
            return;
    }
    ready_ = true;
}

void LanczosRowPlan::Apply(const void *line, float *out) const {
    const auto *plans = reinterpret_cast<const GroupPlan *>(plan_.get());
    const auto *bytes = static_cast<const std::uint8_t *>(line);
    float *first = out + std::int64_t{interior_.begin} * channels_;
    const std::uint64_t keep = LaneElementBytes(elementBytes_);
    if (isFloat_)
        applyGroups<true>(plans, groups_, values_, tapBytes_, keep, bytes, first);
    else
        applyGroups<false>(plans, groups_, values_, tapBytes_, keep, bytes, first);
}

} // namespace resize

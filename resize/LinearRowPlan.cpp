#include "resize/LinearRowPlan.h"

#include "resize/TapWindow.h"
#include "resize/VectorSupport.h"

#include <algorithm>
#include <immintrin.h>

namespace resize {

namespace {

constexpr int kLanes = 16;

// One group's plan: its window and the weight pair of each lane.
struct GroupPlan {
    TapWindow window;
    std::int32_t left[kLanes], right[kLanes];
};

SV_TAP_WINDOW_TARGET void applyGroups(const GroupPlan *plans, std::int64_t groups,
                                      std::int64_t values, std::int32_t tapBytes,
                                      std::uint64_t keep, std::int32_t round, int shift,
                                      const std::uint8_t *line, std::uint16_t *out) {
    const __m512i step = _mm512_set1_epi8(static_cast<char>(tapBytes));
    const __m512i rounding = _mm512_set1_epi32(round);
    const __m128i count = _mm_cvtsi32_si128(shift);
    for (std::int64_t g = 0; g < groups; ++g) {
        const GroupPlan &p = plans[g];
        const WindowBytes bytes = LoadTapWindow(p.window, line);
        const __m512i index = _mm512_loadu_si512(p.window.index);
        const __m512i left = TapLanes(bytes, index, keep);
        const __m512i right = TapLanes(bytes, _mm512_add_epi8(index, step), keep);
        const __m512i sum = _mm512_add_epi32(
            _mm512_add_epi32(_mm512_mullo_epi32(left, _mm512_loadu_si512(p.left)),
                             _mm512_mullo_epi32(right, _mm512_loadu_si512(p.right))),
            rounding);
        const std::int64_t remaining = values - g * kLanes;
        const __mmask16 lanes =
            remaining >= kLanes ? 0xFFFF : static_cast<__mmask16>((1u << remaining) - 1);
        _mm256_mask_storeu_epi16(
            out + g * kLanes, lanes,
            _mm512_maskz_cvtepi32_epi16(0xFFFF, _mm512_maskz_srl_epi32(0xFFFF, sum, count)));
    }
}

} // namespace

LinearRowPlan::LinearRowPlan(const std::ptrdiff_t *columns, const std::uint16_t *weights,
                             std::int32_t width, int channels, std::ptrdiff_t stride,
                             int elementBytes, std::int32_t round, int shift)
    : values_(std::int64_t{width} * channels), groups_((values_ + kLanes - 1) / kLanes),
      tapBytes_(static_cast<std::int32_t>(stride * elementBytes)), elementBytes_(elementBytes),
      round_(round), shift_(shift),
      plan_(ResizeByteShufflesAvailable() ? groups_ * std::int64_t{sizeof(GroupPlan)} : 0) {
    if (!plan_)
        return;
    auto *plans = reinterpret_cast<GroupPlan *>(plan_.get());
    for (std::int64_t g = 0; g < groups_; ++g) {
        GroupPlan &p = plans[g];
        const int lanes = static_cast<int>(std::min<std::int64_t>(kLanes, values_ - g * kLanes));
        std::int64_t firstTap[kLanes];
        for (int l = 0; l < lanes; ++l) {
            const std::int64_t k = g * kLanes + l;
            const std::int64_t column = k / channels;
            firstTap[l] = (columns[column] + k % channels) * elementBytes;
        }
        if (!PlanTapWindow(firstTap, lanes, 2, tapBytes_, elementBytes, p.window))
            return;
        for (int l = 0; l < kLanes; ++l) {
            const std::int64_t column = (g * kLanes + l) / channels;
            p.left[l] = l < lanes ? weights[2 * column] : 0;
            p.right[l] = l < lanes ? weights[2 * column + 1] : 0;
        }
    }
    ready_ = true;
}

void LinearRowPlan::Apply(const void *line, std::uint16_t *out) const {
    applyGroups(reinterpret_cast<const GroupPlan *>(plan_.get()), groups_, values_, tapBytes_,
                LaneElementBytes(elementBytes_), round_, shift_,
                static_cast<const std::uint8_t *>(line), out);
}

} // namespace resize

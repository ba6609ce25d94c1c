#include "resize/LinearRowPlan.h"

#include "resize/TapWindow.h"
#include "resize/VectorSupport.h"

#include <algorithm>
#include <immintrin.h>

namespace resize {

namespace {

// One group's plan: its window and the weight pair of each of its sixteen lanes.
struct FixedGroup {
    static constexpr int kLanes = 16;
    TapWindow window;
    std::int32_t left[kLanes], right[kLanes];
};

// One group's plan: its window and the fraction of each of its eight lanes.
struct FloatGroup {
    static constexpr int kLanes = 8;
    TapWindow window;
    float fraction[kLanes];
};

// Groups in a plan of `values` values.
constexpr std::int64_t groupsOf(std::int64_t values, int elementBytes) {
    const int lanes = elementBytes == 4 ? FloatGroup::kLanes : FixedGroup::kLanes;
    return (values + lanes - 1) / lanes;
}

constexpr std::int64_t groupBytes(int elementBytes) {
    return elementBytes == 4 ? std::int64_t{sizeof(FloatGroup)} : std::int64_t{sizeof(FixedGroup)};
}

SV_TAP_WINDOW_TARGET void applyFixed(const FixedGroup *plans, std::int64_t groups,
                                     std::int64_t values, std::int32_t tapBytes, std::uint64_t keep,
                                     std::int32_t round, int shift, const std::uint8_t *line,
                                     std::uint16_t *out) {
    constexpr int kLanes = FixedGroup::kLanes;
    const __m512i step = _mm512_set1_epi8(static_cast<char>(tapBytes));
    const __m512i rounding = _mm512_set1_epi32(round);
    const __m128i count = _mm_cvtsi32_si128(shift);
    for (std::int64_t g = 0; g < groups; ++g) {
        const FixedGroup &p = plans[g];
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

SV_TAP_WINDOW_TARGET void applyFloat(const FloatGroup *plans, std::int64_t groups,
                                     std::int64_t values, std::int32_t tapBytes,
                                     const std::uint8_t *line, float *out) {
    constexpr int kLanes = FloatGroup::kLanes;
    const __m512i step = _mm512_set1_epi8(static_cast<char>(tapBytes));
    const std::uint64_t keep = ~std::uint64_t{0};
    for (std::int64_t g = 0; g < groups; ++g) {
        const FloatGroup &p = plans[g];
        const WindowBytes bytes = LoadTapWindow(p.window, line);
        const __m512i index = _mm512_loadu_si512(p.window.index);
        const __m512d left = TapDoubles<true>(bytes, index, keep);
        const __m512d right = TapDoubles<true>(bytes, _mm512_add_epi8(index, step), keep);
        const __m512d t = _mm512_maskz_cvtps_pd(0xFF, _mm256_loadu_ps(p.fraction));
        const __m512d value = _mm512_add_pd(left, _mm512_mul_pd(_mm512_sub_pd(right, left), t));
        const std::int64_t remaining = values - g * kLanes;
        const __mmask8 lanes =
            remaining >= kLanes ? 0xFF : static_cast<__mmask8>((1u << remaining) - 1);
        _mm256_mask_storeu_ps(out + g * kLanes, lanes, _mm512_maskz_cvtpd_ps(0xFF, value));
    }
}

} // namespace

// Plans every group: fill(group, lane, column) sets a lane's weights.
template <class Group, class Fill>
void LinearRowPlan::plan(const std::ptrdiff_t *columns, int channels, std::ptrdiff_t stride,
                         Fill &&fill) {
    if (!plan_)
        return;
    constexpr int kLanes = Group::kLanes;
    auto *plans = reinterpret_cast<Group *>(plan_.get());
    for (std::int64_t g = 0; g < groups_; ++g) {
        Group &p = plans[g];
        const int lanes = static_cast<int>(std::min<std::int64_t>(kLanes, values_ - g * kLanes));
        std::int64_t firstTap[kLanes];
        for (int l = 0; l < lanes; ++l) {
            const std::int64_t k = g * kLanes + l;
            firstTap[l] = (columns[k / channels] + k % channels) * elementBytes_;
        }
        if (!PlanTapWindow(firstTap, lanes, 2, stride * elementBytes_, elementBytes_, p.window))
            return;
        for (int l = 0; l < kLanes; ++l)
            fill(p, l, l < lanes ? (g * kLanes + l) / channels : -1);
    }
    ready_ = true;
}

LinearRowPlan::LinearRowPlan(const std::ptrdiff_t *columns, const std::uint16_t *weights,
                             std::int32_t width, int channels, std::ptrdiff_t stride,
                             int elementBytes, std::int32_t round, int shift)
    : values_(std::int64_t{width} * channels), groups_(groupsOf(values_, elementBytes)),
      tapBytes_(static_cast<std::int32_t>(stride * elementBytes)), elementBytes_(elementBytes),
      round_(round), shift_(shift),
      plan_(ResizeByteShufflesAvailable() ? groups_ * groupBytes(elementBytes) : 0) {
    plan<FixedGroup>(columns, channels, stride, [&](FixedGroup &p, int l, std::int64_t column) {
        p.left[l] = column < 0 ? 0 : weights[2 * column];
        p.right[l] = column < 0 ? 0 : weights[2 * column + 1];
    });
}

LinearRowPlan::LinearRowPlan(const std::ptrdiff_t *columns, const float *fractions,
                             std::int32_t width, int channels, std::ptrdiff_t stride)
    : values_(std::int64_t{width} * channels), groups_(groupsOf(values_, 4)),
      tapBytes_(static_cast<std::int32_t>(stride * 4)), elementBytes_(4),
      plan_(ResizeByteShufflesAvailable() ? groups_ * groupBytes(4) : 0) {
    plan<FloatGroup>(columns, channels, stride, [&](FloatGroup &p, int l, std::int64_t column) {
        p.fraction[l] = column < 0 ? 0.0f : fractions[column];
    });
}

void LinearRowPlan::Apply(const void *line, std::uint16_t *out) const {
    applyFixed(reinterpret_cast<const FixedGroup *>(plan_.get()), groups_, values_, tapBytes_,
               LaneElementBytes(elementBytes_), round_, shift_,
               static_cast<const std::uint8_t *>(line), out);
}

void LinearRowPlan::Apply(const void *line, float *out) const {
    applyFloat(reinterpret_cast<const FloatGroup *>(plan_.get()), groups_, values_, tapBytes_,
               static_cast<const std::uint8_t *>(line), out);
}

} // namespace resize

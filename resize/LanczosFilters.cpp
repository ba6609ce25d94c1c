#include "resize/LanczosFilters.h"

#include "resize/LanczosRowPlan.h"
#include "resize/LanczosSimd.h"
#include "resize/StoreRounded.h"
#include "resize/VectorSupport.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace resize {

namespace {

// One six-tap sum per channel; taps[t] points at the channel-0 element of tap t.
template <class T, int Channels>
inline void filterPixel(const T *const (&taps)[6], const float *w, float *out) {
    for (int c = 0; c < Channels; ++c) {
        double sum = double{w[0]} * taps[0][c];
        for (int t = 1; t < 6; ++t)
            sum += double{w[t]} * taps[t][c];
        out[c] = static_cast<float>(sum);
    }
}

// Columns [begin, end) whose six taps all lie inside the image, unclamped.
template <class T, int Channels>
void filterInterior(const T *line, std::ptrdiff_t stride, const std::ptrdiff_t *columns,
                    const float *weights, float *out, std::int32_t begin, std::int32_t end) {
    if constexpr (std::is_same_v<T, std::uint8_t> && Channels == 4)
        if (ResizeVectorsAvailable()) {
            LanczosInteriorRow8uC4(line, columns, weights, out, begin, end);
            return;
        }
    for (std::int32_t i = begin; i < end; ++i) {
        const T *p = line + columns[i] - 2 * stride;
        const T *const taps[6] = {
            p, p + stride, p + 2 * stride, p + 3 * stride, p + 4 * stride, p + 5 * stride};
        filterPixel<T, Channels>(taps, weights + 6 * i, out + i * Channels);
    }
}

} // namespace

template <class T, int Channels>
void LanczosFilterRow(const T *line, std::ptrdiff_t stride, const std::ptrdiff_t *columns,
                      const float *weights, float *out, std::int32_t count, std::int32_t left,
                      std::int32_t right, const LanczosRowPlan *plan) {
    const auto [begin, end] = LanczosInteriorColumns(columns, stride, count, left, right);
    auto edgeColumn = [&](std::int32_t i) {
        const std::ptrdiff_t j = columns[i] / stride;
        const T *taps[6];
        for (int t = 0; t < 6; ++t)
            taps[t] = line + std::clamp<std::ptrdiff_t>(j + t - 2, -left, right - 1) * stride;
        filterPixel<T, Channels>(taps, weights + 6 * i, out + i * Channels);
    };
    for (std::int32_t i = 0; i < begin; ++i)
        edgeColumn(i);
    if (plan != nullptr && plan->Interior().begin == begin && plan->Interior().end == end)
        plan->Apply(line, out);
    else
        filterInterior<T, Channels>(line, stride, columns, weights, out, begin, end);
    for (std::int32_t i = end; i < count; ++i)
        edgeColumn(i);
}

template <class T, bool Ac4>
void LanczosCombineRows(T *out, std::int32_t count, const float *weights,
                        const float *const rows[6]) {
    std::int32_t done = 0;
    if constexpr (!Ac4) {
        if (ResizeVectors() == ResizeVectorWidth::kEight)
            done = LanczosCombineWide(out, count, weights, rows);
        else if constexpr (std::is_same_v<T, std::uint8_t>)
            if (ResizeVectorsAvailable() && count > 0)
                done = LanczosCombine8u(out, count, weights, rows);
    }
    const double w0 = weights[0], w1 = weights[1], w2 = weights[2], w3 = weights[3],
                 w4 = weights[4], w5 = weights[5];
    // Locals, as a store through a byte pointer could otherwise change them for the compiler.
    const float *r0 = rows[0], *r1 = rows[1], *r2 = rows[2], *r3 = rows[3], *r4 = rows[4],
                *r5 = rows[5];
    auto value = [&](std::int32_t k) {
        return StoreRounded<T>(w0 * r0[k] + w1 * r1[k] + w2 * r2[k] + w3 * r3[k] + w4 * r4[k] +
                               w5 * r5[k]);
    };
    if constexpr (Ac4) {
        for (std::int32_t p = 0; p < count; ++p)
            for (int c = 0; c < 3; ++c)
                out[4 * p + c] = value(3 * p + c);
    } else {
        for (std::int32_t k = done; k < count; ++k)
            out[k] = value(k);
    }
}

// The forms the kernels and the named filters use.
template void LanczosFilterRow<std::uint8_t, 1>(const std::uint8_t *, std::ptrdiff_t,
                                                const std::ptrdiff_t *, const float *, float *,
                                                std::int32_t, std::int32_t, std::int32_t,
                                                const LanczosRowPlan *);
template void LanczosFilterRow<std::uint8_t, 3>(const std::uint8_t *, std::ptrdiff_t,
                                                const std::ptrdiff_t *, const float *, float *,
                                                std::int32_t, std::int32_t, std::int32_t,
                                                const LanczosRowPlan *);
template void LanczosFilterRow<std::uint8_t, 4>(const std::uint8_t *, std::ptrdiff_t,
                                                const std::ptrdiff_t *, const float *, float *,
                                                std::int32_t, std::int32_t, std::int32_t,
                                                const LanczosRowPlan *);
template void LanczosFilterRow<std::uint16_t, 1>(const std::uint16_t *, std::ptrdiff_t,
                                                 const std::ptrdiff_t *, const float *, float *,
                                                 std::int32_t, std::int32_t, std::int32_t,
                                                 const LanczosRowPlan *);
template void LanczosFilterRow<std::uint16_t, 3>(const std::uint16_t *, std::ptrdiff_t,
                                                 const std::ptrdiff_t *, const float *, float *,
                                                 std::int32_t, std::int32_t, std::int32_t,
                                                 const LanczosRowPlan *);
template void LanczosFilterRow<std::uint16_t, 4>(const std::uint16_t *, std::ptrdiff_t,
                                                 const std::ptrdiff_t *, const float *, float *,
                                                 std::int32_t, std::int32_t, std::int32_t,
                                                 const LanczosRowPlan *);
template void LanczosFilterRow<float, 1>(const float *, std::ptrdiff_t, const std::ptrdiff_t *,
                                         const float *, float *, std::int32_t, std::int32_t,
                                         std::int32_t, const LanczosRowPlan *);
template void LanczosFilterRow<float, 3>(const float *, std::ptrdiff_t, const std::ptrdiff_t *,
                                         const float *, float *, std::int32_t, std::int32_t,
                                         std::int32_t, const LanczosRowPlan *);
template void LanczosFilterRow<float, 4>(const float *, std::ptrdiff_t, const std::ptrdiff_t *,
                                         const float *, float *, std::int32_t, std::int32_t,
                                         std::int32_t, const LanczosRowPlan *);
template void LanczosCombineRows<std::uint8_t, false>(std::uint8_t *, std::int32_t, const float *,
                                                      const float *const[6]);
template void LanczosCombineRows<std::uint8_t, true>(std::uint8_t *, std::int32_t, const float *,
                                                     const float *const[6]);
template void LanczosCombineRows<std::uint16_t, false>(std::uint16_t *, std::int32_t, const float *,
                                                       const float *const[6]);
template void LanczosCombineRows<std::uint16_t, true>(std::uint16_t *, std::int32_t, const float *,
                                                      const float *const[6]);
template void LanczosCombineRows<float, false>(float *, std::int32_t, const float *,
                                               const float *const[6]);
template void LanczosCombineRows<float, true>(float *, std::int32_t, const float *,
                                              const float *const[6]);

void LanczosRowFilter_8u_C1(const std::uint8_t *source, const std::ptrdiff_t *columns,
                            const float *weights, float *out, std::int32_t count, std::int32_t left,
                            std::int32_t right) {
    LanczosFilterRow<std::uint8_t, 1>(source, 1, columns, weights, out, count, left, right);
}
void LanczosRowFilter_16u_C1(const std::uint16_t *source, const std::ptrdiff_t *columns,
                             const float *weights, float *out, std::int32_t count,
                             std::int32_t left, std::int32_t right) {
    LanczosFilterRow<std::uint16_t, 1>(source, 1, columns, weights, out, count, left, right);
}
void LanczosRowFilter_32f_C1(const float *source, const std::ptrdiff_t *columns,
                             const float *weights, float *out, std::int32_t count,
                             std::int32_t left, std::int32_t right) {
    LanczosFilterRow<float, 1>(source, 1, columns, weights, out, count, left, right);
}
void LanczosRowFilter_8u_C4(const std::uint8_t *source, const std::ptrdiff_t *columns,
                            const float *weights, float *out, std::int32_t count, std::int32_t left,
                            std::int32_t right) {
    LanczosFilterRow<std::uint8_t, 4>(source, 4, columns, weights, out, count, left, right);
}
void LanczosRowFilter_16u_C4(const std::uint16_t *source, const std::ptrdiff_t *columns,
                             const float *weights, float *out, std::int32_t count,
                             std::int32_t left, std::int32_t right) {
    LanczosFilterRow<std::uint16_t, 4>(source, 4, columns, weights, out, count, left, right);
}
void LanczosRowFilter_32f_C4(const float *source, const std::ptrdiff_t *columns,
                             const float *weights, float *out, std::int32_t count,
                             std::int32_t left, std::int32_t right) {
    LanczosFilterRow<float, 4>(source, 4, columns, weights, out, count, left, right);
}
void LanczosRowFilter_8u_C3(const std::uint8_t *source, std::int32_t pixelStride,
                            const std::ptrdiff_t *columns, const float *weights, float *out,
                            std::int32_t count, std::int32_t left, std::int32_t right) {
    LanczosFilterRow<std::uint8_t, 3>(source, pixelStride, columns, weights, out, count, left,
                                      right);
}
void LanczosRowFilter_16u_C3(const std::uint16_t *source, std::int32_t pixelStride,
                             const std::ptrdiff_t *columns, const float *weights, float *out,
                             std::int32_t count, std::int32_t left, std::int32_t right) {
    LanczosFilterRow<std::uint16_t, 3>(source, pixelStride, columns, weights, out, count, left,
                                       right);
}
void LanczosRowFilter_32f_C3(const float *source, std::int32_t pixelStride,
                             const std::ptrdiff_t *columns, const float *weights, float *out,
                             std::int32_t count, std::int32_t left, std::int32_t right) {
    LanczosFilterRow<float, 3>(source, pixelStride, columns, weights, out, count, left, right);
}

void LanczosInnerRowFilter_8u_C1(const std::uint8_t *source, const std::ptrdiff_t *columns,
                                 const float *weights, float *out, std::int32_t count) {
    filterInterior<std::uint8_t, 1>(source, 1, columns, weights, out, 0, count);
}
void LanczosInnerRowFilter_16u_C1(const std::uint16_t *source, const std::ptrdiff_t *columns,
                                  const float *weights, float *out, std::int32_t count) {
    filterInterior<std::uint16_t, 1>(source, 1, columns, weights, out, 0, count);
}
void LanczosInnerRowFilter_32f_C1(const float *source, const std::ptrdiff_t *columns,
                                  const float *weights, float *out, std::int32_t count) {
    filterInterior<float, 1>(source, 1, columns, weights, out, 0, count);
}
void LanczosInnerRowFilter_8u_C4(const std::uint8_t *source, const std::ptrdiff_t *columns,
                                 const float *weights, float *out, std::int32_t count) {
    filterInterior<std::uint8_t, 4>(source, 4, columns, weights, out, 0, count);
}
void LanczosInnerRowFilter_16u_C4(const std::uint16_t *source, const std::ptrdiff_t *columns,
                                  const float *weights, float *out, std::int32_t count) {
    filterInterior<std::uint16_t, 4>(source, 4, columns, weights, out, 0, count);
}
void LanczosInnerRowFilter_32f_C4(const float *source, const std::ptrdiff_t *columns,
                                  const float *weights, float *out, std::int32_t count) {
    filterInterior<float, 4>(source, 4, columns, weights, out, 0, count);
}
void LanczosInnerRowFilter_8u_C3(const std::uint8_t *source, std::int32_t pixelStride,
                                 const std::ptrdiff_t *columns, const float *weights, float *out,
                                 std::int32_t count) {
    filterInterior<std::uint8_t, 3>(source, pixelStride, columns, weights, out, 0, count);
}
void LanczosInnerRowFilter_16u_C3(const std::uint16_t *source, std::int32_t pixelStride,
                                  const std::ptrdiff_t *columns, const float *weights, float *out,
                                  std::int32_t count) {
    filterInterior<std::uint16_t, 3>(source, pixelStride, columns, weights, out, 0, count);
}
void LanczosInnerRowFilter_32f_C3(const float *source, std::int32_t pixelStride,
                                  const std::ptrdiff_t *columns, const float *weights, float *out,
                                  std::int32_t count) {
    filterInterior<float, 3>(source, pixelStride, columns, weights, out, 0, count);
}

// The combiners take their six rows one by one, as their callers hold them.
#define SV_LANCZOS_COMBINE(Name, T, Ac4)                                                           \
    void Name(T *out, std::int32_t count, const float *weights, const float *r0, const float *r1,  \
              const float *r2, const float *r3, const float *r4, const float *r5) {                \
        const float *const rows[6] = {r0, r1, r2, r3, r4, r5};                                     \
        LanczosCombineRows<T, Ac4>(out, count, weights, rows);                                     \
    }
SV_LANCZOS_COMBINE(LanczosColumnCombine_8u, std::uint8_t, false)
SV_LANCZOS_COMBINE(LanczosColumnCombine_16u, std::uint16_t, false)
SV_LANCZOS_COMBINE(LanczosColumnCombine_32f, float, false)
SV_LANCZOS_COMBINE(LanczosColumnCombine_8u_AC4, std::uint8_t, true)
SV_LANCZOS_COMBINE(LanczosColumnCombine_16u_AC4, std::uint16_t, true)
SV_LANCZOS_COMBINE(LanczosColumnCombine_32f_AC4, float, true)
#undef SV_LANCZOS_COMBINE

PrimitiveStatus CopyFloatRow(const float *source, float *destination, std::int32_t count) {
    if (source == nullptr || destination == nullptr)
        return kPrimNullPtr;
    if (count <= 0)
        return kPrimSizeErr;
    std::memcpy(destination, source, static_cast<std::size_t>(count) * sizeof(float));
    return kPrimOk;
}

void *CopyBytes(const void *source, void *destination, std::int32_t length) {
    if (length > 0)
        std::memcpy(destination, source, static_cast<std::size_t>(length));
    return destination;
}

} // namespace resize

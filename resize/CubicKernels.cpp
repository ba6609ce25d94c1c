#include "resize/CubicKernels.h"

#include "resize/CubicSimd.h"
#include "resize/RowWindow.h"
#include "resize/StoreRounded.h"
#include "resize/VectorSupport.h"

#include <cstdint>
#include <type_traits>

namespace resize {

namespace {

// Newton's forward form of the cubic through samples at -1, 0, 1 and 2.
struct CubicCoefficients {
    double a1, a2, a3;
    explicit CubicCoefficients(double t) : a1(t + 1.0), a2(t * (t + 1.0) * 0.5) {
        a3 = (t - 1.0) * a2 / 3.0;
    }
    double operator()(double p0, double p1, double p2, double p3) const {
        const double d1 = p1 - p0;
        const double d2 = (p2 - p1) - d1;
        const double d3 = (p3 - p2 - p2 + p1) - d2;
        return p0 + a1 * d1 + a2 * d2 + a3 * d3;
    }
};

template <class T, int Channels> void resizeCubic(const KernelArguments &a) {
    const std::ptrdiff_t stride = Channels == 3 ? a.pixelStride : Channels;
    const auto *source = static_cast<const T *>(a.source);
    const auto *rowFractions = static_cast<const float *>(a.rowWeights);
    const auto *columnFractions = static_cast<const float *>(a.columnWeights);
    const std::int32_t width = a.width;

    // 16-bit images of several channels have no entry point, so they keep the scalar filter.
    constexpr bool kVectorRow = Channels == 1 || !std::is_same_v<T, std::uint16_t>;
    const ResizeVectorWidth lanes = ResizeVectors();
    const bool vectors = lanes != ResizeVectorWidth::kNone;
    // The vector filters read each column's coefficients from a table formed once.
    const bool vectorRows = kVectorRow && vectors;
    double *a1 = nullptr, *a2 = nullptr, *a3 = nullptr;
    if (vectorRows) {
        a1 = a.columnScratch;
        a2 = a1 + width;
        a3 = a2 + width;
        for (std::int32_t j = 0; j < width; ++j) {
            const CubicCoefficients cubic(columnFractions[j]);
            a1[j] = cubic.a1;
            a2[j] = cubic.a2;
            a3[j] = cubic.a3;
        }
    }
    auto filter = [&](std::ptrdiff_t row, float *out) {
        const T *line = source + row * a.sourceStep;
        std::int32_t done = 0;
        if constexpr (kVectorRow)
            if (vectorRows)
                done =
                    CubicRow<T, Channels>(lanes, line, stride, a.columns, {a1, a2, a3}, out, width);
        for (std::int32_t j = done; j < width; ++j) {
            const T *p = line + a.columns[j];
            const CubicCoefficients cubic(columnFractions[j]);
            for (int c = 0; c < Channels; ++c)
                out[j * Channels + c] = static_cast<float>(
                    cubic(p[c - stride], p[c], p[c + stride], p[c + 2 * stride]));
        }
    };
    // Destination rows from `first` to `end` share one window; the vector combiner forms the
    // differences of its four rows once for all of them.
    auto combine = [&](std::int32_t first, std::int32_t end, const RowWindow<float, 4> &w) {
        T *outs[kCubicCombineRows];
        for (std::int32_t i = first; i < end; ++i)
            outs[i - first] = static_cast<T *>(a.destination) + i * a.destinationStep;
        std::int32_t done = 0;
        if (vectors && stride == Channels)
            done = CubicCombine(lanes, outs, rowFractions + first, end - first, width * Channels,
                                w.slots());
        for (std::int32_t i = first; i < end; ++i) {
            const CubicCoefficients cubic(rowFractions[i]);
            auto value = [&](std::int32_t k) {
                return StoreRounded<T>(cubic(w[0][k], w[1][k], w[2][k], w[3][k]));
            };
            WriteDestinationRow<Channels>(outs[i - first], width, stride, value, done);
        }
    };
    RowWindow<float, 4> window(a.workRows);
    for (std::int32_t first = 0, end = 0; first < a.height; first = end) {
        end = first + 1;
        while (end < a.height && end - first < kCubicCombineRows && a.rows[end] == a.rows[first])
            ++end;
        std::ptrdiff_t needed[4];
        for (int k = 0; k < 4; ++k)
            needed[k] = a.rows[first] + k - 1;
        window.Update(needed, filter);
        combine(first, end, window);
    }
}

} // namespace

const ResizeKernel CubicKernelTable[6] = {
    ResizeMultiChannel<resizeCubic<std::uint8_t, 3>, resizeCubic<std::uint8_t, 4>>,
    ResizeMultiChannel<resizeCubic<std::uint16_t, 3>, resizeCubic<std::uint16_t, 4>>,
    ResizeMultiChannel<resizeCubic<float, 3>, resizeCubic<float, 4>>,
    resizeCubic<std::uint8_t, 1>,
    resizeCubic<std::uint16_t, 1>,
    resizeCubic<float, 1>,
};

} // namespace resize

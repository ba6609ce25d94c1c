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

    auto rowsOf = [&](std::int32_t i, std::ptrdiff_t(&needed)[4]) {
        for (int k = 0; k < 4; ++k)
            needed[k] = a.rows[i] + k - 1;
    };
    // 16-bit images of several channels have no entry point, so they keep the scalar filter.
    constexpr bool kVectorRow = Channels == 1 || !std::is_same_v<T, std::uint16_t>;
    const bool vectors = ResizeVectorsAvailable();
    auto filter = [&](std::ptrdiff_t row, float *out) {
        const T *line = source + row * a.sourceStep;
        std::int32_t done = 0;
        if constexpr (kVectorRow)
            if (vectors)
                done = CubicRow<T, Channels>(line, stride, a.columns, columnFractions, out, width);
        for (std::int32_t j = done; j < width; ++j) {
            const T *p = line + a.columns[j];
            const CubicCoefficients cubic(columnFractions[j]);
            for (int c = 0; c < Channels; ++c)
                out[j * Channels + c] = static_cast<float>(
                    cubic(p[c - stride], p[c], p[c + stride], p[c + 2 * stride]));
        }
    };
    auto combine = [&](std::int32_t i, const RowWindow<float, 4> &w) {
        T *out = static_cast<T *>(a.destination) + i * a.destinationStep;
        const CubicCoefficients cubic(rowFractions[i]);
        auto value = [&](std::int32_t k) { return cubic(w[0][k], w[1][k], w[2][k], w[3][k]); };
        std::int32_t done = 0;
        if (vectors && stride == Channels)
            done = CubicCombine(out, width * Channels, rowFractions[i], w.slots());
        WriteDestinationRow<Channels>(
            out, width, stride, [&](std::int32_t k) { return StoreRounded<T>(value(k)); }, done);
    };
    RunSeparable<float, 4>(a.workRows, a.height, rowsOf, filter, combine);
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

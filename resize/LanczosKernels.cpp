#include "resize/LanczosKernels.h"

#include "resize/LanczosSimd.h"
#include "resize/RowWindow.h"
#include "resize/StoreRounded.h"
#include "resize/VectorSupport.h"

#include <algorithm>
#include <cstdint>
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

// Filters one source row into a float row of Channels values per destination column. Columns
// in [interiorBegin, interiorEnd) have all six taps inside the image and need no clamping.
template <class T, int Channels> struct LanczosRowFilter {
    const std::ptrdiff_t *columns;
    const float *weights;
    std::int32_t width;
    std::ptrdiff_t stride;
    std::int32_t left;
    std::int32_t right;
    std::int32_t interiorBegin;
    std::int32_t interiorEnd;
    bool vectors; // four-channel 8-bit interiors run the vector form

    void operator()(const T *line, float *out) const {
        for (std::int32_t i = 0; i < interiorBegin; ++i)
            edgeColumn(line, i, out);
        if (vectors)
            LanczosInteriorRow8uC4(reinterpret_cast<const std::uint8_t *>(line), columns, weights,
                                   out, interiorBegin, interiorEnd);
        else
            for (std::int32_t i = interiorBegin; i < interiorEnd; ++i) {
                const T *p = line + columns[i] - 2 * stride;
                const T *const taps[6] = {
                    p, p + stride, p + 2 * stride, p + 3 * stride, p + 4 * stride, p + 5 * stride};
                filterPixel<T, Channels>(taps, weights + 6 * i, out + i * Channels);
            }
        for (std::int32_t i = interiorEnd; i < width; ++i)
            edgeColumn(line, i, out);
    }

    void edgeColumn(const T *line, std::int32_t i, float *out) const {
        const std::ptrdiff_t j = columns[i] / stride;
        const T *taps[6];
        for (int t = 0; t < 6; ++t)
            taps[t] = line + std::clamp<std::ptrdiff_t>(j + t - 2, -left, right - 1) * stride;
        filterPixel<T, Channels>(taps, weights + 6 * i, out + i * Channels);
    }
};

// The run of destination columns whose taps all lie inside the image (column indices never
// decrease).
void findInterior(const KernelArguments &a, std::ptrdiff_t stride, std::int32_t &begin,
                  std::int32_t &end) {
    begin = 0;
    while (begin < a.width && a.columns[begin] / stride - 2 < -a.left)
        ++begin;
    end = a.width;
    while (end > begin && a.columns[end - 1] / stride + 3 > a.right - 1)
        --end;
}

template <class T, int Channels> void resizeLanczos(const KernelArguments &a) {
    const std::ptrdiff_t stride = Channels == 3 ? a.pixelStride : Channels;
    const auto *source = static_cast<const T *>(a.source);
    const auto *rowWeights = static_cast<const float *>(a.rowWeights);
    constexpr bool kBytes = std::is_same_v<T, std::uint8_t>;
    const bool vectors = kBytes && ResizeVectorsAvailable();
    LanczosRowFilter<T, Channels> rowFilter{a.columns,
                                            static_cast<const float *>(a.columnWeights),
                                            a.width,
                                            stride,
                                            a.left,
                                            a.right,
                                            0,
                                            0,
                                            vectors && Channels == 4};
    findInterior(a, stride, rowFilter.interiorBegin, rowFilter.interiorEnd);
    const std::int32_t width = a.width;

    auto rowsOf = [&](std::int32_t i, std::ptrdiff_t(&needed)[6]) {
        for (int k = 0; k < 6; ++k)
            needed[k] = std::clamp<std::ptrdiff_t>(a.rows[i] + k - 2, -a.above, a.down - 1);
    };
    auto filter = [&](std::ptrdiff_t row, float *out) {
        rowFilter(source + row * a.sourceStep, out);
    };
    auto combine = [&](std::int32_t i, const RowWindow<float, 6> &r) {
        T *out = static_cast<T *>(a.destination) + i * a.destinationStep;
        const float *w = rowWeights + 6 * i;
        const double w0 = w[0], w1 = w[1], w2 = w[2], w3 = w[3], w4 = w[4], w5 = w[5];
        const float *r0 = r[0], *r1 = r[1], *r2 = r[2], *r3 = r[3], *r4 = r[4], *r5 = r[5];
        auto value = [&](std::int32_t k) {
            return w0 * r0[k] + w1 * r1[k] + w2 * r2[k] + w3 * r3[k] + w4 * r4[k] + w5 * r5[k];
        };
        std::int32_t done = 0;
        if constexpr (kBytes)
            if (vectors && stride == Channels)
                done = LanczosCombine8u(out, width * Channels, w, r.slots());
        WriteDestinationRow<Channels>(
            out, width, stride, [&](std::int32_t k) { return StoreRounded<T>(value(k)); }, done);
    };
    RunSeparable<float, 6>(a.workRows, a.height, rowsOf, filter, combine);
}

} // namespace

const ResizeKernel LanczosKernelTable[6] = {
    ResizeMultiChannel<resizeLanczos<std::uint8_t, 3>, resizeLanczos<std::uint8_t, 4>>,
    ResizeMultiChannel<resizeLanczos<std::uint16_t, 3>, resizeLanczos<std::uint16_t, 4>>,
    ResizeMultiChannel<resizeLanczos<float, 3>, resizeLanczos<float, 4>>,
    resizeLanczos<std::uint8_t, 1>,
    resizeLanczos<std::uint16_t, 1>,
    resizeLanczos<float, 1>,
};

} // namespace resize

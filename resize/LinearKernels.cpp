#include "resize/LinearKernels.h"

#include "resize/LinearCombine.h"
#include "resize/LinearRowPlan.h"
#include "resize/RowWindow.h"
#include "resize/VectorSupport.h"

#include <cstdint>
#include <type_traits>

namespace resize {

namespace {

// The arithmetic of each element type. 8u rows are kept with 6 fraction bits, 16u rows as
// plain values; both round half up through the added constants.
template <class T> struct LinearMath;

template <> struct LinearMath<std::uint8_t> {
    using Work = std::uint16_t;
    using Weight = std::uint16_t;
    static constexpr int kColumnWeights = 2;
    static constexpr std::int32_t kRound = 128;
    static constexpr int kShift = 8;
    static Work horizontal(std::int32_t left, std::int32_t right, const Weight *w) {
        return static_cast<Work>((left * w[0] + right * w[1] + kRound) >> kShift);
    }
    static constexpr std::int32_t kRoundDown = 524288;
    static constexpr int kShiftDown = 20;
    static std::uint8_t vertical(std::int32_t upper, std::int32_t lower, Weight w) {
        return static_cast<std::uint8_t>(
            (upper * (kLinearOne - w) + lower * std::int32_t{w} + kRoundDown) >> kShiftDown);
    }
};

template <> struct LinearMath<std::uint16_t> {
    using Work = std::uint16_t;
    using Weight = std::uint16_t;
    static constexpr int kColumnWeights = 2;
    static constexpr std::int32_t kRound = 8192;
    static constexpr int kShift = 14;
    static Work horizontal(std::int32_t left, std::int32_t right, const Weight *w) {
        return static_cast<Work>((left * w[0] + right * w[1] + kRound) >> kShift);
    }
    static constexpr std::int32_t kRoundDown = 8192;
    static constexpr int kShiftDown = 14;
    static std::uint16_t vertical(std::int32_t upper, std::int32_t lower, Weight w) {
        return static_cast<std::uint16_t>(
            (upper * (kLinearOne - w) + lower * std::int32_t{w} + kRoundDown) >> kShiftDown);
    }
};

template <> struct LinearMath<float> {
    using Work = float;
    using Weight = float;
    static constexpr int kColumnWeights = 1;
    static Work horizontal(double left, double right, const Weight *t) {
        return static_cast<float>(left + (right - left) * t[0]);
    }
    static float vertical(double upper, double lower, Weight t) {
        return static_cast<float>(t * lower + (1.0 - t) * upper);
    }
};

// Channels elements per pixel; the right neighbour lies one pixel stride on (the given stride
// for three channels, Channels otherwise), and so does the next destination pixel.
template <class T, int Channels> void resizeLinear(const KernelArguments &a) {
    using M = LinearMath<T>;
    using Work = typename M::Work;
    const std::ptrdiff_t stride = Channels == 3 ? a.pixelStride : Channels;
    const auto *source = static_cast<const T *>(a.source);
    const auto *rowWeights = static_cast<const typename M::Weight *>(a.rowWeights);
    const auto *columnWeights = static_cast<const typename M::Weight *>(a.columnWeights);
    const std::int32_t width = a.width;
    constexpr bool kFixedPoint = !std::is_floating_point_v<T>;

    auto rowsOf = [&](std::int32_t i, std::ptrdiff_t(&needed)[2]) {
        needed[0] = a.rows[i];
        needed[1] = a.rows[i] + 1;
    };
    // Every source row gathers its taps by a plan made once.
    const LinearRowPlan plan = [&] {
        if constexpr (kFixedPoint)
            return LinearRowPlan(a.columns, columnWeights, width, Channels, stride, sizeof(T),
                                 M::kRound, M::kShift);
        else
            return LinearRowPlan(a.columns, columnWeights, width, Channels, stride);
    }();
    auto filter = [&](std::ptrdiff_t row, Work *out) {
        const T *line = source + row * a.sourceStep;
        if (plan) {
            plan.Apply(line, out);
            return;
        }
        for (std::int32_t j = 0; j < width; ++j) {
            const T *pixel = line + a.columns[j];
            const auto *w = columnWeights + M::kColumnWeights * j;
            for (int c = 0; c < Channels; ++c)
                out[j * Channels + c] = M::horizontal(pixel[c], pixel[stride + c], w);
        }
    };
    const bool wide = ResizeVectors() == ResizeVectorWidth::kEight;
    auto combine = [&](std::int32_t i, const RowWindow<Work, 2> &window) {
        T *out = static_cast<T *>(a.destination) + i * a.destinationStep;
        const Work *upper = window[0];
        const Work *lower = window[1];
        const auto w = rowWeights[i];
        std::int32_t done = 0;
        if (wide && stride == Channels) {
            if constexpr (kFixedPoint)
                done = LinearCombineWide(out, width * Channels, upper, lower, w, M::kRoundDown,
                                         M::kShiftDown);
            else
                done = LinearCombineWide(out, width * Channels, upper, lower, w);
        }
        WriteDestinationRow<Channels>(
            out, width, stride, [&](std::int32_t k) { return M::vertical(upper[k], lower[k], w); },
            done);
    };
    RunSeparable<Work, 2>(a.workRows, a.height, rowsOf, filter, combine);
}

} // namespace

const ResizeKernel LinearKernelTable[6] = {
    ResizeMultiChannel<resizeLinear<std::uint8_t, 3>, resizeLinear<std::uint8_t, 4>>,
    ResizeMultiChannel<resizeLinear<std::uint16_t, 3>, resizeLinear<std::uint16_t, 4>>,
    ResizeMultiChannel<resizeLinear<float, 3>, resizeLinear<float, 4>>,
    resizeLinear<std::uint8_t, 1>,
    resizeLinear<std::uint16_t, 1>,
    resizeLinear<float, 1>,
};

} // namespace resize

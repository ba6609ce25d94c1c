#include "resize/SuperSample.h"

#include "primitives/memory/Memory.h"
#include "resize/ResizeRules.h"
#include "resize/WorkArray.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace resize {

namespace {

// The area of one destination pixel and how the kernel walks it.
struct Area {
    double columns; // F: source columns per destination column
    double rows;    // G: source rows per destination row
    double scale;   // K: the product of the factors
    bool fractionalColumns;
    bool fractionalRows;
    std::int32_t usedWidth;  // source pixels accumulated per row
    std::int32_t usedHeight; // source rows that exist below the region's first row
};

// The whole part and a trailing fraction of a span that starts a remainder r into a pixel.
struct Span {
    double lead; // weight of the partly used first pixel (0 when nothing is left of it)
    std::int64_t whole;
    double trail; // weight of the pixel after the whole ones
};

Span nextSpan(double size, double &trailing) {
    const double remainder = 1.0 - trailing;
    const double whole = std::floor(size - remainder + 1e-7);
    trailing = size - remainder - whole;
    return {remainder > 1e-7 ? remainder : 0.0, static_cast<std::int64_t>(whole),
            trailing > 1e-7 ? trailing : 0.0};
}

template <class T, int Channels> class SuperSampleKernel {
public:
    // Whole-number areas of integer elements sum exactly in 64 bits; everything else in floats.
    using Acc = std::conditional_t<std::is_integral_v<T>, std::uint64_t, float>;

    SuperSampleKernel(const std::uint8_t *source, std::uint8_t *destination,
                      std::ptrdiff_t sourceStep, std::ptrdiff_t destinationStep,
                      std::int32_t stride, const Area &area)
        : source_(source), destination_(destination), sourceStep_(sourceStep),
          destinationStep_(destinationStep), stride_(stride), area_(area) {}

    template <class A> PrimitiveStatus run(std::int32_t width, std::int32_t height) {
        const std::int64_t accumulatorBytes =
            std::int64_t{area_.usedWidth} * stride_ * std::int64_t{sizeof(A)};
        WorkArray<A> accumulator(std::int64_t{area_.usedWidth} * stride_);
        if (!accumulator)
            return kPrimNoMemory;
        A *acc = accumulator.get();
        const auto wholeRows = static_cast<std::int64_t>(std::floor(area_.rows));
        double trailing = area_.rows - static_cast<double>(wholeRows);
        std::int64_t row = 0;
        for (std::int32_t i = 0; i < height; ++i) {
            ippsZero_8u(reinterpret_cast<std::uint8_t *>(acc),
                        static_cast<std::int32_t>(accumulatorBytes));
            if (!area_.fractionalRows) {
                for (std::int64_t k = 0; k < wholeRows; ++k)
                    addRow(row++, acc, 1.0);
            } else {
                const Span span =
                    i == 0 ? Span{0.0, wholeRows, trailing} : nextSpan(area_.rows, trailing);
                if (span.lead > 0.0)
                    addRow(row++, acc, span.lead);
                for (std::int64_t k = 0; k < span.whole; ++k)
                    addRow(row++, acc, 1.0);
                if (span.trail > 0.0)
                    addRow(row, acc, span.trail);
            }
            writeRow(acc, reinterpret_cast<T *>(destination_ + i * destinationStep_), width);
        }
        return kPrimOk;
    }

private:
    // Adds one source row, weighted, to the accumulator. Rows past the region (only a
    // destination of less than one whole area reaches them) repeat the region's last row.
    template <class A> void addRow(std::int64_t row, A *acc, double weight) const {
        const auto *line = reinterpret_cast<const T *>(
            source_ + std::min<std::int64_t>(row, area_.usedHeight - 1) * sourceStep_);
        for (std::int32_t p = 0; p < area_.usedWidth; ++p)
            for (int c = 0; c < Channels; ++c) {
                A &sum = acc[p * stride_ + c];
                const T value = line[p * stride_ + c];
                if constexpr (std::is_integral_v<A>)
                    sum += value;
                else if (weight == 1.0)
                    sum = static_cast<A>(sum + static_cast<double>(value));
                else
                    sum = static_cast<A>(sum + weight * value);
            }
    }

    template <class A> double pixel(const A *acc, std::int64_t p, int c) const {
        return static_cast<double>(
            acc[std::min<std::int64_t>(p, area_.usedWidth - 1) * stride_ + c]);
    }

    // Reduces the accumulator column-wise and stores K times each sum.
    template <class A> void writeRow(const A *acc, T *out, std::int32_t width) const {
        const auto whole = static_cast<std::int64_t>(std::floor(area_.columns));
        for (int c = 0; c < Channels; ++c) {
            double trailing = area_.columns - static_cast<double>(whole);
            std::int64_t p = 0;
            for (std::int32_t x = 0; x < width; ++x) {
                double sum = 0.0;
                if (!area_.fractionalColumns) {
                    for (std::int64_t k = 0; k < whole; ++k)
                        sum += pixel(acc, p++, c);
                } else {
                    const Span span =
                        x == 0 ? Span{0.0, whole, trailing} : nextSpan(area_.columns, trailing);
                    if (span.lead > 0.0)
                        sum += span.lead * pixel(acc, p, c);
                    if (x > 0)
                        ++p;
                    for (std::int64_t k = 0; k < span.whole; ++k)
                        sum += pixel(acc, p++, c);
                    if (span.trail > 0.0)
                        sum += span.trail * pixel(acc, p, c);
                }
                out[x * stride_ + c] = store(static_cast<double>(static_cast<A>(sum)));
            }
        }
    }

    // K times the sum, rounded half up and saturated to the element's range.
    T store(double sum) const {
        const double value = area_.scale * sum;
        if constexpr (std::is_integral_v<T>) {
            const double rounded = value + 0.5;
            if (!(rounded > 0.0))
                return 0;
            if (rounded >= std::numeric_limits<T>::max())
                return std::numeric_limits<T>::max();
            return static_cast<T>(rounded);
        } else {
            return static_cast<T>(value);
        }
    }

    const std::uint8_t *source_;
    std::uint8_t *destination_;
    std::ptrdiff_t sourceStep_;
    std::ptrdiff_t destinationStep_;
    std::int32_t stride_;
    Area area_;
};

template <class T, int Channels>
PrimitiveStatus superSample(const void *source, void *destination, std::ptrdiff_t sourceStep,
                            std::ptrdiff_t destinationStep, std::int32_t stride, const Area &area,
                            std::int32_t width, std::int32_t height) {
    SuperSampleKernel<T, Channels> kernel(static_cast<const std::uint8_t *>(source),
                                          static_cast<std::uint8_t *>(destination), sourceStep,
                                          destinationStep, stride, area);
    using Acc = typename SuperSampleKernel<T, Channels>::Acc;
    if (!area.fractionalColumns && !area.fractionalRows)
        return kernel.template run<Acc>(width, height);
    return kernel.template run<float>(width, height);
}

using SuperSampleRoutine = PrimitiveStatus (*)(const void *, void *, std::ptrdiff_t, std::ptrdiff_t,
                                               std::int32_t, const Area &, std::int32_t,
                                               std::int32_t);

// By element type (steps in bytes): three channels with a pixel stride, one channel, four channels.
constexpr SuperSampleRoutine kSuperSampleTable[3][3] = {
    {superSample<std::uint8_t, 3>, superSample<std::uint8_t, 1>, superSample<std::uint8_t, 4>},
    {superSample<std::uint16_t, 3>, superSample<std::uint16_t, 1>, superSample<std::uint16_t, 4>},
    {superSample<float, 3>, superSample<float, 1>, superSample<float, 4>},
};

} // namespace

PrimitiveStatus ResizeSuperSample(ResizeRequest r) {
    PrimitiveStatus status = CheckResizeArguments(r);
    if (status != kPrimOk)
        return status;
    ClipRegion(r);
    status = ApplyRatioSizeRule(r);
    if (status != kPrimOk)
        return status;

    Area area{};
    area.columns = 1.0 / r.factorX;
    area.rows = 1.0 / r.factorY;
    area.scale = r.factorX * r.factorY;
    area.fractionalColumns = area.columns - std::trunc(area.columns) != 0.0;
    area.fractionalRows = area.rows - std::trunc(area.rows) != 0.0;
    const double used = std::trunc((r.destinationWidth + 1.0) * area.columns) + 1.0;
    area.usedWidth = used < r.regionWidth ? static_cast<std::int32_t>(used) : r.regionWidth;
    area.usedHeight = r.regionHeight;

    const auto element = static_cast<std::int32_t>(r.element);
    if (!IsResizeElement(element))
        return kPrimOk;
    const std::ptrdiff_t size = ElementSize(r.element);
    const std::ptrdiff_t offset = std::ptrdiff_t{r.regionY} * r.sourceStep;
    if (r.planar) {
        const auto *sources = static_cast<const std::uint8_t *const *>(r.source);
        auto *const *destinations = static_cast<void *const *>(r.destination);
        const int planes = r.channelCount == 3 ? 3 : 4;
        for (int plane = 0; plane < planes; ++plane)
            status = kSuperSampleTable[element][1](
                sources[plane] + offset + r.regionX * size, destinations[plane], r.sourceStep,
                r.destinationStep, 1, area, r.destinationWidth, r.destinationHeight);
        return status;
    }
    const int layout = r.channelCount == 1 ? 1 : r.channelCount == 4 ? 2 : 0;
    const std::int32_t stride = layout == 0 ? r.pixelStride : r.channelCount;
    const auto *start = static_cast<const std::uint8_t *>(r.source) + offset +
                        std::ptrdiff_t{r.regionX} * r.pixelStride * size;
    return kSuperSampleTable[element][layout](start, r.destination, r.sourceStep, r.destinationStep,
                                              stride, area, r.destinationWidth,
                                              r.destinationHeight);
}

PrimitiveStatus ResizeSuperSample(const void *source, std::int32_t sourceWidth,
                                  std::int32_t sourceHeight, std::int32_t sourceStep,
                                  std::int32_t regionX, std::int32_t regionY,
                                  std::int32_t regionWidth, std::int32_t regionHeight,
                                  void *destination, std::int32_t destinationStep,
                                  std::int32_t destinationWidth, std::int32_t destinationHeight,
                                  double factorX, double factorY, std::int32_t pixelStride,
                                  std::int32_t channelCount, std::int32_t elementType,
                                  std::int32_t planar) {
    return ResizeSuperSample(RegionRequest(
        source, sourceWidth, sourceHeight, sourceStep, regionX, regionY, regionWidth, regionHeight,
        destination, destinationStep, destinationWidth, destinationHeight, factorX, factorY,
        pixelStride, channelCount, static_cast<ResizeElement>(elementType), planar != 0));
}

} // namespace resize

#include "resize/ResizeEngine.h"

#include "resize/AxisSampling.h"
#include "resize/CubicKernels.h"
#include "resize/LanczosKernels.h"
#include "resize/LanczosWeights.h"
#include "resize/LinearKernels.h"
#include "resize/NearestKernels.h"
#include "resize/ResizeRules.h"
#include "resize/WorkArray.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace resize {

namespace {

bool isEngineInterpolation(std::int32_t code) {
    return code == kResizeNearest || code == kResizeLinear || code == kResizeCubic ||
           code == kResizeLanczos;
}

// One axis of the source-step size rule; it never fails.
void fitSourceStepAxis(std::int32_t regionSize, double factor, bool nearest,
                       std::int32_t &destinationSize) {
    const double reach = (nearest ? regionSize : regionSize - 1) / factor + 1e-7;
    const double whole = std::trunc(reach);
    if (whole < destinationSize - 1.0)
        destinationSize = std::max(1, static_cast<std::int32_t>(whole) + (nearest ? 0 : 1));
}

// Per-row and per-column tables of one axis, by interpolation.
struct AxisTables {
    std::ptrdiff_t *index; // integer source pixel (times the pixel stride for columns)
    void *weights;         // the interpolation's weights or fractions (none for nearest)
    bool columnPairs;      // linear fixed-point columns take (left, right) pairs
};

void fillNearest(const AxisSampling &axis, std::ptrdiff_t scale, const AxisTables &out) {
    ForEachSample(
        axis, [&](std::int32_t i, std::ptrdiff_t j, double, bool) { out.index[i] = j * scale; });
}

// Linear: the last image pixel is taken as the pair (last - 1, last) with all weight on last.
void fillLinear(const AxisSampling &axis, std::ptrdiff_t scale, bool fixedPoint,
                const AxisTables &out) {
    const std::ptrdiff_t last = axis.last();
    ForEachSample(axis, [&](std::int32_t i, std::ptrdiff_t j, double t, bool) {
        const bool atLast = j >= last;
        out.index[i] = (atLast ? last - 1 : j) * scale;
        if (!fixedPoint) {
            static_cast<float *>(out.weights)[i] = atLast ? 1.0f : static_cast<float>(t);
            return;
        }
        const auto w = static_cast<std::uint16_t>(
            atLast ? kLinearOne : static_cast<std::int32_t>(t * kLinearOne + 1e-7));
        auto *weights = static_cast<std::uint16_t *>(out.weights);
        if (out.columnPairs) {
            weights[2 * i] = static_cast<std::uint16_t>(kLinearOne - w);
            weights[2 * i + 1] = w;
        } else {
            weights[i] = w;
        }
    });
}

// Cubic: indices move inward at the image's first, second-last and last pixel so that the four
// taps j - 1 ... j + 2 stay inside; the fraction follows (2.0 exactly at the last pixel).
void fillCubic(const AxisSampling &axis, std::ptrdiff_t scale, const AxisTables &out) {
    const std::ptrdiff_t lastImagePixel = axis.imageSize - 1;
    ForEachSample(axis, [&](std::int32_t i, std::ptrdiff_t j, double t, bool) {
        const std::ptrdiff_t inImage = axis.origin + j;
        const std::ptrdiff_t move = inImage == lastImagePixel       ? -2
                                    : inImage == 0                  ? 1
                                    : inImage == lastImagePixel - 1 ? -1
                                                                    : 0;
        out.index[i] = (j + move) * scale;
        static_cast<float *>(out.weights)[i] =
            static_cast<float>(move == -2 ? 2.0 : t - static_cast<double>(move));
    });
}

void fillLanczosFractions(const AxisSampling &axis, std::ptrdiff_t scale, float *fractions,
                          const AxisTables &out) {
    ForEachSample(axis, [&](std::int32_t i, std::ptrdiff_t j, double t, bool) {
        out.index[i] = j * scale;
        fractions[i] = static_cast<float>(t);
    });
}

// Everything one call allocates: tables first, then the work rows; freed on every return.
struct EngineBuffers {
    WorkArray<std::ptrdiff_t> rows;
    WorkArray<std::ptrdiff_t> columns;
    WorkArray<float> rowFractions;    // Lanczos only
    WorkArray<float> columnFractions; // Lanczos only
    WorkArray<std::uint8_t> rowWeights;
    WorkArray<std::uint8_t> columnWeights;
    WorkArray<std::uint8_t> work;
};

// Bytes of the weight tables, and the work rows, of an interpolation.
struct WeightLayout {
    std::int64_t rowBytes, columnBytes;
    bool fractions; // Lanczos builds its weights from fraction tables
    std::int64_t workRows, workElementBytes;
    std::int64_t columnScratchBytes = 0; // after the work rows, in the same block
};

WeightLayout weightLayout(std::int32_t interpolation, bool fixedPointLinear, std::int32_t width,
                          std::int32_t height) {
    switch (interpolation) {
    case kResizeLinear:
        if (fixedPointLinear)
            return {2 * std::int64_t{height}, 4 * std::int64_t{width}, false, 2, 2};
        return {4 * std::int64_t{height}, 4 * std::int64_t{width}, false, 2, 4};
    case kResizeCubic:
        // The cubic kernel forms each column's coefficients once, into the scratch.
        return {4 * std::int64_t{height},   4 * std::int64_t{width}, false, 4, 4,
                3 * 8 * std::int64_t{width}};
    case kResizeLanczos:
        return {24 * std::int64_t{height}, 24 * std::int64_t{width}, true, 6, 4};
    default:
        return {0, 0, false, 0, 0};
    }
}

const ResizeKernel *kernelTable(std::int32_t interpolation) {
    switch (interpolation) {
    case kResizeLinear:
        return LinearKernelTable;
    case kResizeCubic:
        return CubicKernelTable;
    case kResizeLanczos:
        return LanczosKernelTable;
    default:
        return NearestKernelTable;
    }
}

} // namespace

PrimitiveStatus ResizeEngine(ResizeRequest r) {
    PrimitiveStatus status = CheckResizeArguments(r);
    if (status != kPrimOk)
        return status;
    if (!isEngineInterpolation(r.interpolation))
        return kPrimInterpolationErr;
    // No kernel of the engine reads elements of another type.
    if (!IsResizeElement(static_cast<std::int32_t>(r.element)))
        return kPrimSizeErr;
    r.interpolation = ReduceInterpolation(r.interpolation, r.sourceWidth, r.sourceHeight);
    ClipRegion(r);
    const bool nearest = r.interpolation == kResizeNearest;
    if (r.sizeRule == ResizeSizeRule::kRatio) {
        status = ApplyRatioSizeRule(r);
        if (status != kPrimOk)
            return status;
    } else {
        fitSourceStepAxis(r.regionWidth, r.factorX, nearest, r.destinationWidth);
        fitSourceStepAxis(r.regionHeight, r.factorY, nearest, r.destinationHeight);
    }

    const std::int32_t width = r.destinationWidth;
    const std::int32_t height = r.destinationHeight;
    const bool singleChannel = r.planar || r.channelCount == 1;
    const std::int64_t packed = singleChannel ? 1 : r.channelCount == 3 ? 3 : 4;
    const std::ptrdiff_t columnScale = singleChannel ? 1 : r.pixelStride;
    const bool fixedPointLinear = r.element != ResizeElement::k32f;
    const WeightLayout layout = weightLayout(r.interpolation, fixedPointLinear, width, height);
    // Work rows are padded to whole 32-byte lines so each one starts aligned.
    const std::int64_t workRowBytes =
        ((std::int64_t{width} + 4) * packed * layout.workElementBytes + 31) / 32 * 32;

    EngineBuffers b{
        WorkArray<std::ptrdiff_t>(height),
        WorkArray<std::ptrdiff_t>(width),
        WorkArray<float>(layout.fractions ? height : 0),
        WorkArray<float>(layout.fractions ? width : 0),
        WorkArray<std::uint8_t>(layout.rowBytes),
        WorkArray<std::uint8_t>(layout.columnBytes),
        WorkArray<std::uint8_t>(workRowBytes * layout.workRows + layout.columnScratchBytes)};
    if (!b.rows || !b.columns || (layout.rowBytes && (!b.rowWeights || !b.columnWeights)) ||
        (layout.fractions && (!b.rowFractions || !b.columnFractions)) ||
        (layout.workRows && !b.work))
        return kPrimNoMemory;

    const AxisSampling columns = SampleAxis(r.interpolation, r.sizeRule, width, r.regionWidth,
                                            r.factorX, r.shiftX, r.regionX, r.sourceWidth);
    const AxisSampling rows = SampleAxis(r.interpolation, r.sizeRule, height, r.regionHeight,
                                         r.factorY, r.shiftY, r.regionY, r.sourceHeight);
    const AxisTables rowTables{b.rows.get(), b.rowWeights.get(), false};
    const AxisTables columnTables{b.columns.get(), b.columnWeights.get(), true};
    switch (r.interpolation) {
    case kResizeNearest:
        fillNearest(rows, 1, rowTables);
        fillNearest(columns, columnScale, columnTables);
        break;
    case kResizeLinear:
        fillLinear(rows, 1, fixedPointLinear, rowTables);
        fillLinear(columns, columnScale, fixedPointLinear, columnTables);
        break;
    case kResizeCubic:
        fillCubic(rows, 1, rowTables);
        fillCubic(columns, columnScale, columnTables);
        break;
    default:
        fillLanczosFractions(rows, 1, b.rowFractions.get(), rowTables);
        fillLanczosFractions(columns, columnScale, b.columnFractions.get(), columnTables);
        BuildLanczosWeights(b.rowFractions.get(), height, static_cast<float *>(rowTables.weights));
        BuildLanczosWeights(b.columnFractions.get(), width,
                            static_cast<float *>(columnTables.weights));
        break;
    }

    void *workRows[6] = {};
    for (std::int64_t k = 0; k < layout.workRows; ++k)
        workRows[k] = b.work.get() + k * workRowBytes;
    const std::ptrdiff_t elementSize = ElementSize(r.element);
    const int elementShift = static_cast<int>(r.element);
    KernelArguments a;
    a.sourceStep = r.sourceStep >> elementShift;
    a.destinationStep = r.destinationStep >> elementShift;
    a.width = width;
    a.height = height;
    a.rows = b.rows.get();
    a.columns = b.columns.get();
    a.rowWeights = b.rowWeights.get();
    a.columnWeights = b.columnWeights.get();
    a.workRows = workRows;
    if (layout.columnScratchBytes != 0)
        a.columnScratch = reinterpret_cast<double *>(b.work.get() + workRowBytes * layout.workRows);
    a.left = r.regionX;
    a.right = r.sourceWidth - r.regionX;
    a.above = r.regionY;
    a.down = r.sourceHeight - r.regionY;
    const ResizeKernel *table = kernelTable(r.interpolation);
    const int element = static_cast<int>(r.element);
    const std::ptrdiff_t rowOffset = std::ptrdiff_t{r.regionY} * r.sourceStep;

    if (r.planar) {
        const auto *sources = static_cast<const std::uint8_t *const *>(r.source);
        auto *const *destinations = static_cast<void *const *>(r.destination);
        for (int plane = 0; plane < (r.channelCount == 3 ? 3 : 4); ++plane) {
            a.source = sources[plane] + rowOffset + r.regionX * elementSize;
            a.destination = destinations[plane];
            table[element + 3](a);
        }
        return kPrimOk;
    }
    a.source = static_cast<const std::uint8_t *>(r.source) + rowOffset +
               std::ptrdiff_t{r.regionX} * r.pixelStride * elementSize;
    a.destination = r.destination;
    a.pixelStride = r.pixelStride;
    a.channelCount = r.channelCount;
    const int fourChannelNearest = nearest && r.channelCount == 4 ? 6 : 0;
    table[element + (r.channelCount == 1 ? 3 : 0) + fourChannelNearest](a);
    return kPrimOk;
}

PrimitiveStatus ResizeEngine(const void *source, std::int32_t sourceWidth,
                             std::int32_t sourceHeight, std::int32_t sourceStep,
                             std::int32_t regionX, std::int32_t regionY, std::int32_t regionWidth,
                             std::int32_t regionHeight, void *destination,
                             std::int32_t destinationStep, std::int32_t destinationWidth,
                             std::int32_t destinationHeight, double factorX, double factorY,
                             double shiftX, double shiftY, std::int32_t pixelStride,
                             std::int32_t channelCount, std::int32_t elementType,
                             std::int32_t planar, std::int32_t interpolation,
                             std::int32_t sizeRule) {
    ResizeRequest r = RegionRequest(
        source, sourceWidth, sourceHeight, sourceStep, regionX, regionY, regionWidth, regionHeight,
        destination, destinationStep, destinationWidth, destinationHeight, factorX, factorY,
        pixelStride, channelCount, static_cast<ResizeElement>(elementType), planar != 0);
    r.shiftX = shiftX;
    r.shiftY = shiftY;
    r.interpolation = interpolation;
    r.sizeRule = sizeRule != 0 ? ResizeSizeRule::kRatio : ResizeSizeRule::kSourceStep;
    return ResizeEngine(r);
}

} // namespace resize

#pragma once

// What the resize engine hands a row kernel.

#include <cstddef>
#include <cstdint>

namespace resize {

/// What the engine hands a row kernel: the source region, the destination region, the per-row
/// and per-column sampling tables and the work rows. Steps and offsets count elements.
struct KernelArguments {
    const void *source = nullptr; ///< element at the region's first row and column
    void *destination = nullptr;  ///< first element of the destination region
    std::ptrdiff_t sourceStep = 0;
    std::ptrdiff_t destinationStep = 0;
    std::int32_t width = 0;  ///< destination pixels per row
    std::int32_t height = 0; ///< destination rows
    /// Per destination row: its integer source row, counted from the region's first row.
    const std::ptrdiff_t *rows = nullptr;
    /// Per destination column: the element offset of its integer source pixel within a row.
    const std::ptrdiff_t *columns = nullptr;
    const void *rowWeights = nullptr;    ///< per-row weights or fractions of the interpolation
    const void *columnWeights = nullptr; ///< per-column weights or fractions
    void *const *workRows = nullptr;     ///< the interpolation's work rows
    /// Room for three doubles per destination column (cubic only), 32-byte aligned.
    double *columnScratch = nullptr;
    std::int32_t pixelStride = 1;
    std::int32_t channelCount = 1;
    // Image columns left of the region, from the region to the right edge, rows above the region
    // and from the region to the bottom edge: taps are kept inside these.
    std::int32_t left = 0;
    std::int32_t right = 0;
    std::int32_t above = 0;
    std::int32_t down = 0;
};

/// A row kernel: produces the whole destination region.
using ResizeKernel = void (*)(const KernelArguments &);

/// The multi-channel kernel of a family: three channels (any pixel stride) or four.
template <ResizeKernel ThreeChannels, ResizeKernel FourChannels>
void ResizeMultiChannel(const KernelArguments &a) {
    (a.channelCount == 3 ? ThreeChannels : FourChannels)(a);
}

/// Writes one destination row of Channels resized elements per pixel from value(k), k counting
/// packed elements; pixels advance by the stride, so elements beyond Channels stay as they are.
/// A packed row (stride Channels) starts at element `first`, the ones before being written.
template <int Channels, class T, class Value>
void WriteDestinationRow(T *out, std::int32_t width, std::ptrdiff_t stride, Value &&value,
                         std::int32_t first = 0) {
    if (stride == Channels) {
        for (std::int32_t k = first; k < width * Channels; ++k)
            out[k] = value(k);
        return;
    }
    for (std::int32_t j = 0; j < width; ++j)
        for (int c = 0; c < Channels; ++c)
            out[j * stride + c] = value(j * Channels + c);
}

} // namespace resize

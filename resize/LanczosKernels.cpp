#include "resize/LanczosKernels.h"

#include "resize/LanczosFilters.h"
#include "resize/LanczosRowPlan.h"
#include "resize/RowWindow.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace resize {

namespace {

// Lanczos resizing of the whole destination. The border-free forms (Inner) leave taps and rows
// unclamped, so every one of them must lie inside the image.
template <class T, int Channels, bool Inner> void resizeLanczos(const KernelArguments &a) {
    const std::ptrdiff_t stride = Channels == 3 ? a.pixelStride : Channels;
    const auto *source = static_cast<const T *>(a.source);
    const auto *rowWeights = static_cast<const float *>(a.rowWeights);
    const auto *columnWeights = static_cast<const float *>(a.columnWeights);

    auto rowsOf = [&](std::int32_t i, std::ptrdiff_t(&needed)[6]) {
        for (int k = 0; k < 6; ++k)
            needed[k] = std::clamp<std::ptrdiff_t>(a.rows[i] + k - 2, -a.above, a.down - 1);
    };
    // Every source row is filtered with the same columns and weights: their gathering is
    // planned once.
    const LanczosRowPlan plan(a.columns, columnWeights,
                              LanczosInteriorColumns(a.columns, stride, a.width, a.left, a.right),
                              Channels, stride, sizeof(T), std::is_floating_point_v<T>);
    auto filter = [&](std::ptrdiff_t row, float *out) {
        LanczosFilterRow<T, Channels>(source + row * a.sourceStep, stride, a.columns, columnWeights,
                                      out, a.width, a.left, a.right, plan ? &plan : nullptr);
    };
    auto combine = [&](std::int32_t i, const RowWindow<float, 6> &r) {
        T *out = static_cast<T *>(a.destination) + i * a.destinationStep;
        const float *w = rowWeights + 6 * i;
        if (stride == Channels)
            LanczosCombineRows<T, false>(out, a.width * Channels, w, r.slots());
        else
            LanczosCombineRows<T, true>(out, a.width, w, r.slots());
    };
    RunSeparable<float, 6>(a.workRows, a.height, rowsOf, filter, combine);
}

} // namespace

const ResizeKernel LanczosKernelTable[12] = {
    ResizeMultiChannel<resizeLanczos<std::uint8_t, 3, false>,
                       resizeLanczos<std::uint8_t, 4, false>>,
    ResizeMultiChannel<resizeLanczos<std::uint16_t, 3, false>,
                       resizeLanczos<std::uint16_t, 4, false>>,
    ResizeMultiChannel<resizeLanczos<float, 3, false>, resizeLanczos<float, 4, false>>,
    resizeLanczos<std::uint8_t, 1, false>,
    resizeLanczos<std::uint16_t, 1, false>,
    resizeLanczos<float, 1, false>,
    ResizeMultiChannel<resizeLanczos<std::uint8_t, 3, true>, resizeLanczos<std::uint8_t, 4, true>>,
    ResizeMultiChannel<resizeLanczos<std::uint16_t, 3, true>,
                       resizeLanczos<std::uint16_t, 4, true>>,
    ResizeMultiChannel<resizeLanczos<float, 3, true>, resizeLanczos<float, 4, true>>,
    resizeLanczos<std::uint8_t, 1, true>,
    resizeLanczos<std::uint16_t, 1, true>,
    resizeLanczos<float, 1, true>,
};

} // namespace resize

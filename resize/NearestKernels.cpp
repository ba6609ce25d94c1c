#include "resize/NearestKernels.h"

#include <cstdint>
#include <cstring>

namespace resize {

namespace {

// Copies Channels elements per pixel; the destination advances by the pixel stride in the
// three-channel form (so a fourth element stays as it was) and by Channels otherwise.
template <class T, int Channels> void resizeNearest(const KernelArguments &a) {
    const auto *source = static_cast<const T *>(a.source);
    auto *row = static_cast<T *>(a.destination);
    const std::ptrdiff_t advance = Channels == 3 ? a.pixelStride : Channels;
    for (std::int32_t i = 0; i < a.height; ++i, row += a.destinationStep) {
        const T *sourceRow = source + a.rows[i] * a.sourceStep;
        T *out = row;
        for (std::int32_t j = 0; j < a.width; ++j, out += advance)
            std::memcpy(out, sourceRow + a.columns[j], Channels * sizeof(T));
    }
}

} // namespace

const ResizeKernel NearestKernelTable[9] = {
    resizeNearest<std::uint8_t, 3>, resizeNearest<std::uint16_t, 3>, resizeNearest<float, 3>,
    resizeNearest<std::uint8_t, 1>, resizeNearest<std::uint16_t, 1>, resizeNearest<float, 1>,
    resizeNearest<std::uint8_t, 4>, resizeNearest<std::uint16_t, 4>, resizeNearest<float, 4>,
};

} // namespace resize

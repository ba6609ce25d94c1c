#include "resize/NearestKernels.h"

#include "resize/NearestShuffle.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace resize {

namespace {

// Destination rows written from one source row at a time, at most.
constexpr std::int32_t kSharedRows = 16;

// Copies Channels elements per pixel; the destination advances by the pixel stride in the
// three-channel form (so a fourth element stays as it was) and by Channels otherwise.
template <class T, int Channels> void resizeNearest(const KernelArguments &a) {
    const auto *source = static_cast<const T *>(a.source);
    auto *destination = static_cast<T *>(a.destination);
    const std::ptrdiff_t advance = Channels == 3 ? a.pixelStride : Channels;
    // Enlarging repeats source rows: a packed row is built once and the rows that repeat it are
    // written from it, by shuffles where the processor has them.
    const bool packed = advance == Channels;
    const NearestRowShuffle shuffle(packed ? a.columns : nullptr, packed ? a.width : 0,
                                    Channels * sizeof(T), sizeof(T));
    const std::size_t rowBytes = std::size_t(a.width) * Channels * sizeof(T);
    // Steps are the caller's: below a row, destination rows overlap. Those are each written
    // from the source in turn, never copied from one another.
    const bool rowsApart = std::size_t(std::abs(a.destinationStep)) * sizeof(T) >= rowBytes;
    for (std::int32_t i = 0, end = 0; i < a.height; i = end) {
        end = i + 1;
        while (packed && rowsApart && end < a.height && end - i < kSharedRows &&
               a.rows[end] == a.rows[i])
            ++end;
        const T *sourceRow = source + a.rows[i] * a.sourceStep;
        void *outs[kSharedRows];
        for (std::int32_t r = i; r < end; ++r)
            outs[r - i] = destination + r * a.destinationStep;
        if (shuffle) {
            shuffle.Apply(sourceRow, outs, end - i);
            continue;
        }
        T *out = destination + i * a.destinationStep;
        for (std::int32_t j = 0; j < a.width; ++j, out += advance)
            std::memcpy(out, sourceRow + a.columns[j], Channels * sizeof(T));
        for (std::int32_t r = i + 1; r < end; ++r)
            std::memcpy(outs[r - i], outs[0], rowBytes);
    }
}

} // namespace

const ResizeKernel NearestKernelTable[9] = {
    resizeNearest<std::uint8_t, 3>, resizeNearest<std::uint16_t, 3>, resizeNearest<float, 3>,
    resizeNearest<std::uint8_t, 1>, resizeNearest<std::uint16_t, 1>, resizeNearest<float, 1>,
    resizeNearest<std::uint8_t, 4>, resizeNearest<std::uint16_t, 4>, resizeNearest<float, 4>,
};

} // namespace resize

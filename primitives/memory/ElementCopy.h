#pragma once

// Checked copies of vector elements and image rows.

#include "primitives/core/ByteRange.h"
#include "primitives/core/Checks.h"
#include "primitives/core/ImageRows.h"

#include <cstddef>

namespace primitives {

/// Checks and copies n elements; overlapping ranges are copied as if through a temporary.
template <typename T> PrimitiveStatus CopyElements(const T *src, T *dst, std::int32_t n) {
    const PrimitiveStatus status = CheckVectorArgs(n, src, dst);
    if (status == kPrimOk)
        CopyByteRange(src, dst, static_cast<std::size_t>(n) * sizeof(T));
    return status;
}

/// Checks and copies a width x height region row by row; steps in bytes, not range-checked.
template <typename T>
PrimitiveStatus CopyImageRows(const T *src, std::int32_t srcStep, T *dst, std::int32_t dstStep,
                              std::int32_t width, std::int32_t height) {
    const PrimitiveStatus status = CheckImageArgs(width, height, src, dst);
    if (status != kPrimOk)
        return status;
    for (std::int32_t y = 0; y < height; ++y)
        CopyByteRange(ImageRow(src, srcStep, y), ImageRow(dst, dstStep, y),
                      static_cast<std::size_t>(width) * sizeof(T));
    return kPrimOk;
}

} // namespace primitives

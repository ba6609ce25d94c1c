#pragma once

// Element-wise loops that the vector routines are written with.

#include "primitives/core/Checks.h"
#include "primitives/core/Dispatch.h"
#include "primitives/core/Streaming.h"

#include <cstdint>

namespace primitives {

/// dst[i] = op(src[i]) for n elements; src may equal dst.
template <typename In, typename Out, typename Op>
SV_LOOP_INLINE void MapElements(const In *src, Out *dst, std::int32_t n, Op op) {
    ProduceStreamed(
        dst, n,
        [&](std::int32_t begin, std::int32_t count, Out *out) SV_LAMBDA_INLINE {
            for (std::int32_t i = 0; i < count; ++i)
                out[i] = op(src[begin + i]);
        },
        src);
}

/// dst[i] = op(a[i], b[i]) for n elements; either source may equal dst.
template <typename In, typename Out, typename Op>
SV_LOOP_INLINE void ZipElements(const In *a, const In *b, Out *dst, std::int32_t n, Op op) {
    ProduceStreamed(
        dst, n,
        [&](std::int32_t begin, std::int32_t count, Out *out) SV_LAMBDA_INLINE {
            for (std::int32_t i = 0; i < count; ++i)
                out[i] = op(a[begin + i], b[begin + i]);
        },
        a, b);
}

/// Checks the arguments (-8, then -6) and on success maps src into dst.
template <typename In, typename Out, typename Op>
SV_LOOP_INLINE PrimitiveStatus MapChecked(const In *src, Out *dst, std::int32_t n, Op op) {
    const PrimitiveStatus status = CheckVectorArgs(n, src, dst);
    if (status == kPrimOk)
        MapElements(src, dst, n, op);
    return status;
}

/// Checks the arguments (-8, then -6) and on success zips a and b into dst.
template <typename T, typename Op>
SV_LOOP_INLINE PrimitiveStatus ZipChecked(const T *a, const T *b, T *dst, std::int32_t n, Op op) {
    const PrimitiveStatus status = CheckVectorArgs(n, a, b, dst);
    if (status == kPrimOk)
        ZipElements(a, b, dst, n, op);
    return status;
}

} // namespace primitives

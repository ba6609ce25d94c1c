#include "primitives/integer/Integer.h"

#include "primitives/core/ByteRange.h"

#include <limits>

namespace primitives {

namespace {

// Truncating division that cannot trap: -2^31 / -1 saturates.
std::int32_t divideTruncating(std::int32_t x, std::int32_t divisor) {
    if (divisor == -1)
        return x == std::numeric_limits<std::int32_t>::min()
                   ? std::numeric_limits<std::int32_t>::max()
                   : -x;
    return x / divisor;
}

} // namespace

void DivideIntArrayInPlace(std::int32_t divisor, std::int32_t *array, std::int32_t n,
                           std::int32_t /*scale*/) {
    DivideIntArrayTo(array, divisor, array, 0, n);
}

void DivideIntArrayTo(const std::int32_t *src, std::int32_t divisor, std::int32_t *dst,
                      std::int32_t /*scale*/, std::int32_t n) {
    if (!src || !dst || n <= 0)
        return;
    if (divisor == 0) {
        CopyByteRange(src, dst, static_cast<std::size_t>(n) * sizeof *dst);
        return;
    }
    for (std::int32_t i = 0; i < n; ++i)
        dst[i] = divideTruncating(src[i], divisor);
}

} // namespace primitives

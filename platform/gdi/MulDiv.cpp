#include "platform/gdi/MulDiv.h"

#include <limits>

namespace platform {

int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
    if (c == 0)
        return -1;
    const int64_t product = int64_t(a) * b;
    const bool negative = (product < 0) != (c < 0);
    const uint64_t magnitude = product < 0 ? uint64_t(-product) : uint64_t(product);
    const uint64_t divisor = c < 0 ? uint64_t(-int64_t(c)) : uint64_t(c);
    const uint64_t rounded = (magnitude + divisor / 2) / divisor;
    const int64_t result = negative ? -int64_t(rounded) : int64_t(rounded);
    if (result < std::numeric_limits<int32_t>::min() ||
        result > std::numeric_limits<int32_t>::max())
        return -1;
    return int32_t(result);
}

} // namespace platform

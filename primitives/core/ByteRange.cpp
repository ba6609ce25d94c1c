#include "primitives/core/ByteRange.h"

#include <cstring>

namespace primitives {

// Overlap is allowed: a copy between overlapping ranges is defined rather than undefined.
void CopyByteRange(const void *source, void *destination, std::size_t count) {
    if (count)
        std::memmove(destination, source, count);
}

void ZeroByteRange(void *destination, std::size_t count) {
    if (count)
        std::memset(destination, 0, count);
}

} // namespace primitives

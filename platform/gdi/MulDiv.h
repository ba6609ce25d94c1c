// Scaling by a ratio with the platform's rounding.
#pragma once

#include <cstdint>

namespace platform {

/// a * b / c in 64 bits, halves rounded away from zero; -1 when c is 0 or the result does not
/// fit in 32 bits.
int32_t MulDiv(int32_t a, int32_t b, int32_t c);

} // namespace platform

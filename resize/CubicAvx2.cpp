// The cubic vector forms with four double lanes, for processors with AVX2.
#include "resize/CubicSimd.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <immintrin.h>
#include <type_traits>
#include <utility>

#pragma GCC target("avx2")

#define SV_CUBIC_LANES 4

#include "resize/CubicLanes.h"

// The cubic vector forms with eight double lanes, for processors with AVX-512.
#include "resize/CubicSimd.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <immintrin.h>
#include <type_traits>
#include <utility>

#pragma GCC target("avx2,avx512f,avx512bw,avx512dq,avx512vl,prefer-vector-width=512")

#define SV_CUBIC_LANES 8

#include "resize/CubicLanes.h"

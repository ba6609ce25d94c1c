// The cubic vector forms with eight double lanes, for processors with AVX-512.
#include "resize/CubicSimd.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <immintrin.h>
#include <type_traits>
#include <utility>

// Every function below is built for the instruction set (clang spells it differently).
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2,avx512f,avx512bw,avx512dq,avx512vl"))),   \
                             apply_to = function)
#else
#pragma GCC target("avx2,avx512f,avx512bw,avx512dq,avx512vl,prefer-vector-width=512")
#endif

#define SV_CUBIC_LANES 8

#include "resize/CubicLanes.h"

#if defined(__clang__)
#pragma clang attribute pop
#endif

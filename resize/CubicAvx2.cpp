// The cubic vector forms with four double lanes, for processors with AVX2.
#include "resize/CubicSimd.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <immintrin.h>
#include <type_traits>
#include <utility>

// Every function below is built for the instruction set (clang spells it differently).
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC target("avx2")
#endif

#define SV_CUBIC_LANES 4

#include "resize/CubicLanes.h"

#if defined(__clang__)
#pragma clang attribute pop
#endif

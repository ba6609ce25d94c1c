#pragma once

// Marks a stretch of a source file as built for AVX-512 (clang spells it differently); the
// functions in it run only where VectorSupport reports eight lanes.

#if defined(__clang__)
// _Pragma takes one string literal: the directive is spelled as tokens and made a string here.
#define SV_AVX512_PRAGMA(...) _Pragma(#__VA_ARGS__)
#define SV_AVX512_BEGIN                                                                            \
    SV_AVX512_PRAGMA(clang attribute push(                                                         \
        __attribute__((target("avx2,avx512f,avx512bw,avx512dq,avx512vl"))), apply_to = function))
#define SV_AVX512_END _Pragma("clang attribute pop")
#else
#define SV_AVX512_BEGIN                                                                            \
    _Pragma("GCC push_options") _Pragma("GCC target(\"avx2,avx512f,avx512bw,avx512dq,avx512vl\")")
#define SV_AVX512_END _Pragma("GCC pop_options")
#endif

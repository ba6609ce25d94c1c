#pragma once

// Symmetric spectral windows multiplied into real or complex vectors. Each window comes in
// three forms: source to destination, in place, and in place on complex values (both parts).

#include "primitives/core/Complex.h"
#include "primitives/core/Status.h"

#include <cstdint>

extern "C" {

/// Triangular window; the two ends are set to 0.
PrimitiveStatus ippsWinBartlett_64f(const double *src, double *dst, std::int32_t n);
PrimitiveStatus ippsWinBartlett_64f_I(double *srcDst, std::int32_t n);
PrimitiveStatus ippsWinBartlett_64fc_I(TOWRealComplex *srcDst, std::int32_t n);
/// Blackman window with the given alpha (-0.16: the classic one).
PrimitiveStatus ippsWinBlackman_64f(const double *src, double *dst, std::int32_t n, double alpha);
PrimitiveStatus ippsWinBlackman_64f_I(double *srcDst, std::int32_t n, double alpha);
PrimitiveStatus ippsWinBlackman_64fc_I(TOWRealComplex *srcDst, std::int32_t n, double alpha);
/// Hamming window.
PrimitiveStatus ippsWinHamming_64f(const double *src, double *dst, std::int32_t n);
PrimitiveStatus ippsWinHamming_64f_I(double *srcDst, std::int32_t n);
PrimitiveStatus ippsWinHamming_64fc_I(TOWRealComplex *srcDst, std::int32_t n);
/// Hann window.
PrimitiveStatus ippsWinHann_64f(const double *src, double *dst, std::int32_t n);
PrimitiveStatus ippsWinHann_64f_I(double *srcDst, std::int32_t n);
PrimitiveStatus ippsWinHann_64fc_I(TOWRealComplex *srcDst, std::int32_t n);
/// Kaiser window with the given alpha.
PrimitiveStatus ippsWinKaiser_64f(const double *src, double *dst, std::int32_t n, float alpha);
PrimitiveStatus ippsWinKaiser_64f_I(double *srcDst, std::int32_t n, float alpha);
PrimitiveStatus ippsWinKaiser_64fc_I(TOWRealComplex *srcDst, std::int32_t n, float alpha);
}

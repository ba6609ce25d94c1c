#pragma once

// Element type conversions of vectors and one-channel images, complex splits and joins, and byte
// swaps. Rounding mode 1 rounds to nearest with ties to even; any other value truncates.

#include "primitives/core/Complex.h"
#include "primitives/core/Status.h"

#include <cstdint>

/// A complex float pair as the float complex vectors store it: real part first.
struct FloatComplex {
    float Real;
    float Imaginary;
};

extern "C" {

/// dst = src * 2^-scale; scale limited to -1008..1022.
PrimitiveStatus ippsConvert_16s64f_Sfs(const std::int16_t *src, double *dst, std::int32_t len,
                                       std::int32_t scale);
/// Int32 to double, exact.
PrimitiveStatus ippsConvert_32s64f(const std::int32_t *src, double *dst, std::int32_t len);
/// Int32 to float, rounded to nearest.
PrimitiveStatus ippsConvert_32s32f(const std::int32_t *src, float *dst, std::int32_t len);
/// Float to double, exact.
PrimitiveStatus ippsConvert_32f64f(const float *src, double *dst, std::int32_t len);
/// Double to float; magnitudes from the float maximum up saturate to it.
PrimitiveStatus ippsConvert_64f32f(const double *src, float *dst, std::int32_t len);
/// Double * 2^-scale to Int32 with the rounding mode, saturated; NaN gives the minimum.
PrimitiveStatus ippsConvert_64f32s_Sfs(const double *src, std::int32_t *dst, std::int32_t len,
                                       std::int32_t roundMode, std::int32_t scale);
/// Float * 2^-scale to Int32 with the rounding mode, saturated; NaN gives the minimum.
PrimitiveStatus ippsConvert_32f32s_Sfs(const float *src, std::int32_t *dst, std::int32_t len,
                                       std::int32_t roundMode, std::int32_t scale);
/// Signed byte to Int16, sign-extended.
PrimitiveStatus ippsConvert_8s16s(const std::int8_t *src, std::int16_t *dst, std::int32_t len);

/// Unsigned byte image to float image.
PrimitiveStatus ippiConvert_8u32f_C1R(const std::uint8_t *src, std::int32_t srcStep, float *dst,
                                      std::int32_t dstStep, std::int32_t width,
                                      std::int32_t height);
/// Signed byte image to float image.
PrimitiveStatus ippiConvert_8s32f_C1R(const std::int8_t *src, std::int32_t srcStep, float *dst,
                                      std::int32_t dstStep, std::int32_t width,
                                      std::int32_t height);
/// Int16 image to float image.
PrimitiveStatus ippiConvert_16s32f_C1R(const std::int16_t *src, std::int32_t srcStep, float *dst,
                                       std::int32_t dstStep, std::int32_t width,
                                       std::int32_t height);
/// Float image to unsigned byte image with the rounding mode, saturated 0..255.
PrimitiveStatus ippiConvert_32f8u_C1R(const float *src, std::int32_t srcStep, std::uint8_t *dst,
                                      std::int32_t dstStep, std::int32_t width, std::int32_t height,
                                      std::int32_t roundMode);
/// Float image to signed byte image with the rounding mode, saturated -128..127.
PrimitiveStatus ippiConvert_32f8s_C1R(const float *src, std::int32_t srcStep, std::int8_t *dst,
                                      std::int32_t dstStep, std::int32_t width, std::int32_t height,
                                      std::int32_t roundMode);
/// Float image to Int16 image with the rounding mode, saturated -32768..32767.
PrimitiveStatus ippiConvert_32f16s_C1R(const float *src, std::int32_t srcStep, std::int16_t *dst,
                                       std::int32_t dstStep, std::int32_t width,
                                       std::int32_t height, std::int32_t roundMode);

/// Joins real and imaginary parts; either part may be null and counts as zeros, not both.
PrimitiveStatus ippsRealToCplx_64f(const double *re, const double *im, TOWRealComplex *dst,
                                   std::int32_t len);
/// Float form of ippsRealToCplx_64f.
PrimitiveStatus ippsRealToCplx_32f(const float *re, const float *im, FloatComplex *dst,
                                   std::int32_t len);
/// The real parts of a complex vector.
PrimitiveStatus ippsReal_64fc(const TOWRealComplex *src, double *dst, std::int32_t len);
/// The imaginary parts of a complex vector.
PrimitiveStatus ippsImag_64fc(const TOWRealComplex *src, double *dst, std::int32_t len);

/// Reverses the two bytes of each element.
PrimitiveStatus ippsSwapBytes_16u(const std::uint16_t *src, std::uint16_t *dst, std::int32_t len);
/// Swaps the first and third byte of each 3-byte element.
PrimitiveStatus ippsSwapBytes_24u(const std::uint8_t *src, std::uint8_t *dst, std::int32_t len);
/// Reverses the four bytes of each element.
PrimitiveStatus ippsSwapBytes_32u(const std::uint32_t *src, std::uint32_t *dst, std::int32_t len);
/// Reverses the four bytes of each element in place.
PrimitiveStatus ippsSwapBytes_32u_I(std::uint32_t *srcDst, std::int32_t len);

} // extern "C"

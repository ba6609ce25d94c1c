#pragma once

// Power-of-two FFTs: specs, complex and real transforms in double precision, and the
// single-precision real forward transform.

#include "primitives/core/Complex.h"
#include "primitives/core/Status.h"

#include <cstdint>

/// Kinds stored in the first field of a spec; 0 marks a released one.
enum : std::int32_t {
    kFFTKindRealFloat = 6,
    kFFTKindComplex = 7,
    kFFTKindReal = 9,
};

/// Tables and scaling of one double-precision FFT length; read-only once built.
struct FFTSpec {
    std::int32_t kind;
    std::int32_t order;
    std::int32_t scaleForward;
    std::int32_t scaleInverse;
    double scale;
    std::int32_t hint;
    std::int32_t workSize;
    std::int32_t owned;
    std::int32_t *bitReversal;
    double *twiddles; // radix table (and, above the radix limit, the whole large-order block)
    double *blockedTwiddles;
    double *recombineForward;
    double *recombineInverse;
    double *levelTwiddles[3];
    double *levelMatrix[3];
};

/// The single-precision sibling of FFTSpec (real transforms only).
struct FFTSpecFloat {
    std::int32_t kind;
    std::int32_t order;
    std::int32_t scaleForward;
    std::int32_t scaleInverse;
    float scale;
    std::int32_t hint;
    std::int32_t workSize;
    std::int32_t owned;
    std::int32_t *bitReversal;
    float *twiddles;
    float *blockedTwiddles;
    float *recombineForward;
    float *recombineInverse;
    float *levelTwiddles[3];
    float *levelMatrix[3];
};

extern "C" {

/// Builds a complex spec for 2^order points; flag 1/2/4/8 picks the scaling.
PrimitiveStatus ippsFFTInitAlloc_C_64fc(FFTSpec **spec, std::int32_t order, std::int32_t flag,
                                        std::int32_t hint);
/// Builds a real spec for 2^order samples; flag as for the complex spec.
PrimitiveStatus ippsFFTInitAlloc_R_64f(FFTSpec **spec, std::int32_t order, std::int32_t flag,
                                       std::int32_t hint);
/// Releases a complex spec.
PrimitiveStatus ippsFFTFree_C_64fc(FFTSpec *spec);
/// Releases a real spec.
PrimitiveStatus ippsFFTFree_R_64f(FFTSpec *spec);

/// Forward complex transform; source and destination may be the same array.
PrimitiveStatus ippsFFTFwd_CToC_64fc(const TOWRealComplex *src, TOWRealComplex *dst,
                                     const FFTSpec *spec, std::uint8_t *work);
/// Inverse complex transform; source and destination may be the same array.
PrimitiveStatus ippsFFTInv_CToC_64fc(const TOWRealComplex *src, TOWRealComplex *dst,
                                     const FFTSpec *spec, std::uint8_t *work);

/// Forward real transform into the CCS layout (N + 2 doubles).
PrimitiveStatus ippsFFTFwd_RToCCS_64f(const double *src, double *dst, const FFTSpec *spec,
                                      std::uint8_t *work);
/// Inverse real transform from the CCS layout.
PrimitiveStatus ippsFFTInv_CCSToR_64f(const double *src, double *dst, const FFTSpec *spec,
                                      std::uint8_t *work);
}

/// Bytes a caller's work buffer needs for a complex spec (0: none).
PrimitiveStatus FFTWorkSizeComplex(const FFTSpec *spec, std::int32_t *size);
/// Bytes a caller's work buffer needs for a real spec (0: none).
PrimitiveStatus FFTWorkSizeReal(const FFTSpec *spec, std::int32_t *size);

/// Forward real transform, result in the Pack layout (N doubles).
PrimitiveStatus FFTForwardRealToPack(const double *src, double *dst, const FFTSpec *spec,
                                     std::uint8_t *work);
/// Inverse real transform from the Pack layout.
PrimitiveStatus FFTInversePackToReal(const double *src, double *dst, const FFTSpec *spec,
                                     std::uint8_t *work);
/// Forward real transform, result in the Perm layout (N doubles).
PrimitiveStatus FFTForwardRealToPerm(const double *src, double *dst, const FFTSpec *spec,
                                     std::uint8_t *work);
/// Inverse real transform from the Perm layout.
PrimitiveStatus FFTInversePermToReal(const double *src, double *dst, const FFTSpec *spec,
                                     std::uint8_t *work);

/// srcDst := src * conj(srcDst), element by element in the Pack layout, any length.
PrimitiveStatus MultiplyPackConjugate(const double *src, double *srcDst, std::int32_t len);
/// srcDst := srcDst * src, element by element in the Perm layout, any length.
PrimitiveStatus MultiplyPerm(const double *src, double *srcDst, std::int32_t len);

/// Builds a single-precision real spec (kind 6).
PrimitiveStatus FFTInitAllocRealFloat(FFTSpecFloat **spec, std::int32_t order, std::int32_t flag,
                                      std::int32_t hint);
/// Releases a single-precision real spec.
PrimitiveStatus FFTFreeRealFloat(FFTSpecFloat *spec);
/// Bytes a caller's work buffer needs for a single-precision spec (0: none).
PrimitiveStatus FFTWorkSizeRealFloat(const FFTSpecFloat *spec, std::int32_t *size);
/// Forward single-precision real transform, result in the Perm layout.
PrimitiveStatus FFTForwardRealToPermFloat(const float *src, float *dst, const FFTSpecFloat *spec,
                                          std::uint8_t *work);

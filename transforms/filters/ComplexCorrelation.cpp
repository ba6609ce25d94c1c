#include "primitives/complex/ComplexVector.h"
#include "primitives/memory/Memory.h"
#include "transforms/Correlation.h"
#include "transforms/filters/Correlations.h"

namespace {

/// Complex elements: the complex FFT, conjugation and the complex product.
struct ComplexElements {
    using E = TOWRealComplex;
    static constexpr bool kComplex = true;
    static constexpr int kDoubles = 2;
    static constexpr std::int64_t kAutoDirectLags = 96;
    // Counts fit 32 bits: lags and lengths are 32-bit, FFT arrays at most 2^30; 0 is harmless.
    static void Zero(E *dst, std::int64_t n) { ippsZero_64fc(dst, std::int32_t(n)); }
    static void Copy(const E *src, E *dst, std::int64_t n) {
        primitives::CopyComplexVector(src, dst, std::int32_t(n));
    }
    static PrimitiveStatus Forward(const E *src, E *dst, const FFTSpec *spec, std::uint8_t *work) {
        return ippsFFTFwd_CToC_64fc(src, dst, spec, work);
    }
    static PrimitiveStatus Inverse(const E *src, E *dst, const FFTSpec *spec, std::uint8_t *work) {
        return ippsFFTInv_CToC_64fc(src, dst, spec, work);
    }
    static void PowerSpectrum(E *x, E *y, std::int64_t m) {
        primitives::ConjugateComplexVector(x, y, std::int32_t(m));
        ippsMul_64fc_I(y, x, std::int32_t(m));
    }
    static void CrossSpectrum(const E *y, E *x, std::int64_t m) {
        primitives::ConjugateComplexVectorInPlace(x, std::int32_t(m));
        ippsMul_64fc_I(y, x, std::int32_t(m));
    }
};

using Complex = filters::Correlations<ComplexElements>;

} // namespace

PrimitiveStatus ippsAutoCorr_64fc(const TOWRealComplex *src, std::int32_t n, TOWRealComplex *dst,
                                  std::int32_t dstLen) {
    return Complex::Auto(src, n, dst, dstLen);
}

PrimitiveStatus ippsAutoCorr_NormA_64fc(const TOWRealComplex *src, std::int32_t n,
                                        TOWRealComplex *dst, std::int32_t dstLen) {
    return Complex::AutoNormA(src, n, dst, dstLen);
}

PrimitiveStatus ippsAutoCorr_NormB_64fc(const TOWRealComplex *src, std::int32_t n,
                                        TOWRealComplex *dst, std::int32_t dstLen) {
    return Complex::AutoNormB(src, n, dst, dstLen);
}

PrimitiveStatus ippsCrossCorr_64fc(const TOWRealComplex *src1, std::int32_t n1,
                                   const TOWRealComplex *src2, std::int32_t n2, TOWRealComplex *dst,
                                   std::int32_t dstLen, std::int32_t lowLag) {
    return Complex::Cross(src1, n1, src2, n2, dst, dstLen, lowLag);
}

#include "primitives/memory/Memory.h"
#include "transforms/Correlation.h"
#include "transforms/filters/Correlations.h"

namespace {

/// Real elements: the real FFT in Pack layout.
struct RealElements {
    using E = double;
    static constexpr bool kComplex = false;
    static constexpr int kDoubles = 1;
    static constexpr std::int64_t kAutoDirectLags = 600;
    // Counts fit 32 bits: lags and lengths are 32-bit, FFT arrays at most 2^30; 0 is harmless.
    static void Zero(E *dst, std::int64_t n) { ippsZero_64f(dst, std::int32_t(n)); }
    static void Copy(const E *src, E *dst, std::int64_t n) {
        ippsCopy_64f(src, dst, std::int32_t(n));
    }
    static PrimitiveStatus Forward(const E *src, E *dst, const FFTSpec *spec, std::uint8_t *work) {
        return FFTForwardRealToPack(src, dst, spec, work);
    }
    static PrimitiveStatus Inverse(const E *src, E *dst, const FFTSpec *spec, std::uint8_t *work) {
        return FFTInversePackToReal(src, dst, spec, work);
    }
    static void PowerSpectrum(E *x, E *, std::int64_t m) {
        MultiplyPackConjugate(x, x, std::int32_t(m));
    }
    static void CrossSpectrum(const E *y, E *x, std::int64_t m) {
        MultiplyPackConjugate(y, x, std::int32_t(m));
    }
};

using Real = filters::Correlations<RealElements>;

} // namespace

PrimitiveStatus ippsAutoCorr_64f(const double *src, std::int32_t n, double *dst,
                                 std::int32_t dstLen) {
    return Real::Auto(src, n, dst, dstLen);
}

PrimitiveStatus ippsAutoCorr_NormA_64f(const double *src, std::int32_t n, double *dst,
                                       std::int32_t dstLen) {
    return Real::AutoNormA(src, n, dst, dstLen);
}

PrimitiveStatus ippsAutoCorr_NormB_64f(const double *src, std::int32_t n, double *dst,
                                       std::int32_t dstLen) {
    return Real::AutoNormB(src, n, dst, dstLen);
}

PrimitiveStatus ippsCrossCorr_64f(const double *src1, std::int32_t n1, const double *src2,
                                  std::int32_t n2, double *dst, std::int32_t dstLen,
                                  std::int32_t lowLag) {
    return Real::Cross(src1, n1, src2, n2, dst, dstLen, lowLag);
}

#include "transforms/Convolution.h"

#include "primitives/core/Dispatch.h"
#include "primitives/memory/Memory.h"
#include "transforms/filters/FFTScratch.h"

#include <algorithm>

namespace {

constexpr std::int64_t kDirectOutputs = 150; // fewer outputs than this: direct
constexpr std::int64_t kDirectShort = 32;    // a shorter operand than this: direct
constexpr std::int64_t kBlock = 4096;        // long operands from this length: direct in blocks

/// dst[i + j] += p[j] * q[i] for i < lq, j < lp; each output gains its terms in order of i.
SV_VECTOR_DISPATCH void AccumulateProducts(const double *__restrict p, std::int64_t lp,
                                           const double *__restrict q, std::int64_t lq,
                                           double *__restrict dst) {
    for (std::int64_t i = 0; i < lq; ++i) {
        const double qi = q[i];
        double *out = dst + i;
        for (std::int64_t j = 0; j < lp; ++j)
            out[j] += p[j] * qi;
    }
}

// Every count here fits 32 bits: direct outputs stay below 4096 + 32 per call, FFT arrays at
// 2^30. A count of 0 is harmless.
void ZeroRange(double *dst, std::int64_t n) {
    ippsZero_64f(dst, std::int32_t(n));
}

void Direct(const double *p, std::int64_t lp, const double *q, std::int64_t lq, double *dst) {
    if (lp < kBlock) {
        ZeroRange(dst, lp + lq - 1);
        AccumulateProducts(p, lp, q, lq, dst);
        return;
    }
    ZeroRange(dst, lq - 1);
    for (std::int64_t at = 0, left = lp; left > 0;) {
        const std::int64_t g = std::min(left, kBlock);
        ZeroRange(dst + at + lq - 1, g);
        AccumulateProducts(p + at, g, q, lq, dst + at);
        at += g;
        left -= g;
    }
}

/// Copies n values into an array of m and zeroes the rest.
void Stage(double *array, std::int64_t m, const double *src, std::int64_t n) {
    ippsCopy_64f(src, array, std::int32_t(n));
    ZeroRange(array + n, m - n);
}

PrimitiveStatus SingleTransform(const double *p, std::int64_t lp, const double *q, std::int64_t lq,
                                double *dst) {
    const std::int64_t L = lp + lq - 1;
    const int order = filters::OrderAtLeast(L, 2);
    const std::int64_t M = std::int64_t{1} << std::min(order, 62);
    filters::FFTScratch<false> fft;
    if (PrimitiveStatus s = fft.Init(order, 2 * M); s != kPrimOk)
        return s;
    double *x = fft.arrays, *y = fft.arrays + M;
    Stage(x, M, p, lp);
    Stage(y, M, q, lq);
    PrimitiveStatus s = FFTForwardRealToPerm(x, x, fft.spec, fft.work);
    if (s == kPrimOk)
        s = FFTForwardRealToPerm(y, y, fft.spec, fft.work);
    if (s != kPrimOk)
        return s;
    MultiplyPerm(x, y, std::int32_t(M));
    s = FFTInversePermToReal(y, y, fft.spec, fft.work);
    ippsCopy_64f(y, dst, std::int32_t(L));
    return s;
}

/// Overlap-save: the short operand's spectrum is reused for every segment of the long one.
PrimitiveStatus Segmented(const double *p, std::int64_t lp, const double *q, std::int64_t lq,
                          double *dst) {
    const std::int64_t L = lp + lq - 1;
    const int order = filters::OrderAtLeast(2 * lq, 2) + 1;
    const std::int64_t M = std::int64_t{1} << std::min(order, 62), S = M - lq + 1;
    filters::FFTScratch<false> fft;
    if (PrimitiveStatus s = fft.Init(order, 2 * M); s != kPrimOk)
        return s;
    double *h = fft.arrays, *x = fft.arrays + M;
    Stage(h, M, q, lq);
    if (PrimitiveStatus s = FFTForwardRealToPerm(h, h, fft.spec, fft.work); s != kPrimOk)
        return s;
    for (std::int64_t at = 0; at < L; at += S) {
        const std::int64_t n = std::min(L - at, S), back = at == 0 ? 0 : lq - 1;
        const std::int64_t c = std::min(lp - (at - back), back + S);
        Stage(x, M, p + (at - back), c);
        PrimitiveStatus s = FFTForwardRealToPerm(x, x, fft.spec, fft.work);
        if (s == kPrimOk) {
            MultiplyPerm(h, x, std::int32_t(M));
            s = FFTInversePermToReal(x, x, fft.spec, fft.work);
        }
        if (s != kPrimOk)
            return s;
        ippsCopy_64f(x + back, dst + at, std::int32_t(n));
    }
    return kPrimOk;
}

} // namespace

PrimitiveStatus ippsConv_64f(const double *a, std::int32_t la, const double *b, std::int32_t lb,
                             double *dst) {
    if (a == nullptr || b == nullptr || dst == nullptr)
        return kPrimNullPtr;
    if (la <= 0 || lb <= 0)
        return kPrimSizeErr;
    const bool aLonger = la >= lb;
    const double *p = aLonger ? a : b, *q = aLonger ? b : a;
    const std::int64_t lp = std::max(la, lb), lq = std::min(la, lb), L = lp + lq - 1;
    if (L < kDirectOutputs || lq < kDirectShort) {
        Direct(p, lp, q, lq, dst);
        return kPrimOk;
    }
    return lp < 3 * lq ? SingleTransform(p, lp, q, lq, dst) : Segmented(p, lp, q, lq, dst);
}

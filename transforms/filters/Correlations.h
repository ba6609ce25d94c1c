#pragma once

// The correlation routines over an element traits type (real or complex doubles): checks, the
// direct sums, the FFT paths and the normalisations.

#include "transforms/filters/CorrelationPlan.h"
#include "transforms/filters/FFTScratch.h"
#include "transforms/filters/LagSums.h"

#include <algorithm>

namespace filters {

template <typename Tr> struct Correlations {
    using E = typename Tr::E;

    /// Spec of the order and a block of two arrays of 2^order elements.
    static PrimitiveStatus Scratch(FFTScratch<Tr::kComplex> &fft, int order, E *&x, E *&y) {
        const std::int64_t M = std::int64_t{1} << std::min(order, 62);
        if (PrimitiveStatus s = fft.Init(order, 2 * M * Tr::kDoubles); s != kPrimOk)
            return s;
        x = reinterpret_cast<E *>(fft.arrays);
        y = x + M;
        return kPrimOk;
    }

    static PrimitiveStatus AutoFFT(const E *src, std::int64_t n, E *dst, std::int64_t lags) {
        const int order = OrderAtLeast(2 * n, 2);
        FFTScratch<Tr::kComplex> fft;
        E *x, *y;
        if (PrimitiveStatus s = Scratch(fft, order, x, y); s != kPrimOk)
            return s;
        const std::int64_t M = std::int64_t{1} << order;
        Tr::Copy(src, x, n);
        Tr::Zero(x + n, M - n);
        PrimitiveStatus s = Tr::Forward(x, x, fft.spec, fft.work);
        if (s != kPrimOk)
            return s;
        Tr::PowerSpectrum(x, y, M);
        if ((s = Tr::Inverse(x, x, fft.spec, fft.work)) != kPrimOk)
            return s;
        Tr::Copy(x, dst, lags);
        return kPrimOk;
    }

    static PrimitiveStatus CrossFFT(const E *src1, std::int64_t n1, const E *src2, std::int64_t n2,
                                    E *dst, std::int64_t lags, std::int64_t first) {
        const int order = OrderAtLeast(n1 + n2 - 1, 2);
        FFTScratch<Tr::kComplex> fft;
        E *x, *y;
        if (PrimitiveStatus s = Scratch(fft, order, x, y); s != kPrimOk)
            return s;
        const std::int64_t M = std::int64_t{1} << order;
        Tr::Copy(src1, x, n1);
        Tr::Zero(x + n1, M - n1);
        PrimitiveStatus s = Tr::Forward(x, x, fft.spec, fft.work);
        if (s != kPrimOk)
            return s;
        Tr::Zero(y, n1 - 1);
        Tr::Copy(src2, y + n1 - 1, n2);
        Tr::Zero(y + n1 + n2 - 1, M - (n1 + n2 - 1));
        if ((s = Tr::Forward(y, y, fft.spec, fft.work)) != kPrimOk)
            return s;
        Tr::CrossSpectrum(y, x, M); // x := conj(X) * Y
        if ((s = Tr::Inverse(x, y, fft.spec, fft.work)) != kPrimOk)
            return s;
        Tr::Copy(y + first + n1 - 1, dst, lags);
        return kPrimOk;
    }

    static PrimitiveStatus Auto(const E *src, std::int32_t n, E *dst, std::int32_t dstLen) {
        if (src == nullptr || dst == nullptr)
            return kPrimNullPtr;
        if (n <= 0 || dstLen <= 0)
            return kPrimSizeErr;
        const std::int64_t lags = std::min(n, dstLen);
        if (lags < Tr::kAutoDirectLags) {
            Tr::Zero(dst + lags, dstLen - lags);
            LagSums(src, n, src, n, 0, lags, dst);
            return kPrimOk;
        }
        const PrimitiveStatus s = AutoFFT(src, n, dst, lags);
        if (s == kPrimOk)
            Tr::Zero(dst + lags, dstLen - lags);
        return s;
    }

    static PrimitiveStatus AutoNormA(const E *src, std::int32_t n, E *dst, std::int32_t dstLen) {
        const PrimitiveStatus s = Auto(src, n, dst, dstLen);
        return NormalizeA(s, reinterpret_cast<double *>(dst), n,
                          std::int64_t(std::min(n, dstLen)) * Tr::kDoubles);
    }

    static PrimitiveStatus AutoNormB(const E *src, std::int32_t n, E *dst, std::int32_t dstLen) {
        const PrimitiveStatus s = Auto(src, n, dst, dstLen);
        return NormalizeB(s, reinterpret_cast<double *>(dst), n, std::min(n, dstLen), Tr::kDoubles);
    }

    static PrimitiveStatus Cross(const E *src1, std::int32_t n1, const E *src2, std::int32_t n2,
                                 E *dst, std::int32_t dstLen, std::int32_t lowLag) {
        if (src1 == nullptr || src2 == nullptr || dst == nullptr)
            return kPrimNullPtr;
        if (n1 <= 0 || n2 <= 0 || dstLen <= 0)
            return kPrimSizeErr;
        const LagRange r =
            TrimEmptyLags(n1, n2, dstLen, lowLag,
                          [&](std::int64_t at, std::int64_t count) { Tr::Zero(dst + at, count); });
        if (r.count == 0)
            return kPrimOk;
        if (CrossCorrUsesFFT(r.count, n1, n2))
            return CrossFFT(src1, n1, src2, n2, dst + r.offset, r.count, r.first);
        LagSums(src1, n1, src2, n2, r.first, r.count, dst + r.offset);
        return kPrimOk;
    }
};

} // namespace filters

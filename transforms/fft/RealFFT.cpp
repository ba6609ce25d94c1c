#include "transforms/FFT.h"
#include "transforms/fft/RealCore.h"

#include <cstring>

namespace {

using fft::CheckEntry;

std::size_t LengthOf(const FFTSpec &spec) {
    return std::size_t{1} << spec.order;
}

/// Pack (from src) to Perm (into dst); safe in place.
void PackToPerm(const double *src, double *dst, std::size_t N) {
    dst[0] = src[0];
    if (N <= 1)
        return;
    const double nyquist = src[N - 1];
    std::memmove(dst + 2, src + 1, (N - 2) * sizeof(double));
    dst[1] = nyquist;
}

/// Perm to CCS in place: R[N/2] moves to index N, the imaginary slots become 0.
void PermToCCS(double *x, std::size_t N) {
    if (N > 1)
        x[N] = x[1];
    x[N > 1 ? N + 1 : 1] = 0.0;
    x[1] = 0.0;
}

/// The inverse transform from the spectrum at src, value k (0 < k < N/2) at src + 2k - Shift,
/// with a = R[0] and b = R[N/2] read beforehand.
template <std::size_t Shift>
void InverseFromSpectrum(const double *src, double a, double b, double *dst, const FFTSpec &spec,
                         double *work) {
    const int m = spec.order - 1;
    fft::InverseRecombine<Shift>(src, dst, std::size_t{1} << m, spec.recombineInverse);
    dst[0] = a + b;
    dst[1] = a - b;
    fft::Transform<double, true>(dst, dst, fft::TablesOf(spec, m), work,
                                 fft::ScalingOf(spec, true));
}

void InverseCodelet(double *x, const FFTSpec &spec) {
    using R = fft::RealCodelets<double>;
    const auto scaling = fft::ScalingOf(spec, true);
    fft::RunCodelet(R::kInverse<false>, R::kInverse<true>, spec.order, scaling.on, scaling.factor,
                    x, x);
}

enum class Layout { Perm, Pack, CCS };

PrimitiveStatus Forward(const double *src, double *dst, const FFTSpec *spec, std::uint8_t *work,
                        Layout layout) {
    if (PrimitiveStatus s = CheckEntry(spec, kFFTKindReal, src, dst); s != kPrimOk)
        return s;
    const PrimitiveStatus s = layout == Layout::Pack ? fft::ForwardReal<1>(src, dst, *spec, work)
                                                     : fft::ForwardReal<0>(src, dst, *spec, work);
    if (s != kPrimOk)
        return s;
    if (layout == Layout::CCS)
        PermToCCS(dst, LengthOf(*spec));
    return kPrimOk;
}

PrimitiveStatus Inverse(const double *src, double *dst, const FFTSpec *spec, std::uint8_t *work,
                        Layout layout) {
    if (PrimitiveStatus s = CheckEntry(spec, kFFTKindReal, src, dst); s != kPrimOk)
        return s;
    const std::size_t N = LengthOf(*spec);
    if (spec->order <= 3) {
        if (layout == Layout::Perm) {
            using R = fft::RealCodelets<double>;
            const auto scaling = fft::ScalingOf(*spec, true);
            fft::RunCodelet(R::kInverse<false>, R::kInverse<true>, spec->order, scaling.on,
                            scaling.factor, src, dst);
            return kPrimOk;
        }
        if (layout == Layout::Pack) {
            PackToPerm(src, dst, N);
        } else {
            const double nyquist = src[N];
            if (N > 2)
                std::memmove(dst + 2, src + 2, (N - 2) * sizeof(double));
            dst[0] = src[0];
            if (N > 1)
                dst[1] = nyquist;
        }
        InverseCodelet(dst, *spec);
        return kPrimOk;
    }
    fft::WorkBuffer buffer(spec->workSize, work);
    if (buffer.Failed())
        return kPrimNoMemory;
    switch (layout) {
    case Layout::Perm:
        InverseFromSpectrum<0>(src, src[0], src[1], dst, *spec, buffer.As<double>());
        break;
    case Layout::CCS:
        InverseFromSpectrum<0>(src, src[0], src[N], dst, *spec, buffer.As<double>());
        break;
    case Layout::Pack:
        InverseFromSpectrum<1>(src, src[0], src[N - 1], dst, *spec, buffer.As<double>());
        break;
    }
    return kPrimOk;
}

} // namespace

PrimitiveStatus ippsFFTFwd_RToCCS_64f(const double *src, double *dst, const FFTSpec *spec,
                                      std::uint8_t *work) {
    return Forward(src, dst, spec, work, Layout::CCS);
}

PrimitiveStatus ippsFFTInv_CCSToR_64f(const double *src, double *dst, const FFTSpec *spec,
                                      std::uint8_t *work) {
    return Inverse(src, dst, spec, work, Layout::CCS);
}

PrimitiveStatus FFTForwardRealToPack(const double *src, double *dst, const FFTSpec *spec,
                                     std::uint8_t *work) {
    return Forward(src, dst, spec, work, Layout::Pack);
}

PrimitiveStatus FFTInversePackToReal(const double *src, double *dst, const FFTSpec *spec,
                                     std::uint8_t *work) {
    return Inverse(src, dst, spec, work, Layout::Pack);
}

PrimitiveStatus FFTForwardRealToPerm(const double *src, double *dst, const FFTSpec *spec,
                                     std::uint8_t *work) {
    return Forward(src, dst, spec, work, Layout::Perm);
}

PrimitiveStatus FFTInversePermToReal(const double *src, double *dst, const FFTSpec *spec,
                                     std::uint8_t *work) {
    return Inverse(src, dst, spec, work, Layout::Perm);
}

PrimitiveStatus FFTWorkSizeReal(const FFTSpec *spec, std::int32_t *size) {
    if (spec == nullptr || size == nullptr)
        return kPrimNullPtr;
    if (spec->kind != kFFTKindReal)
        return kPrimContextMismatch;
    *size = spec->workSize > 0 ? spec->workSize + 16 : 0;
    return kPrimOk;
}

#include "transforms/FFT.h"
#include "transforms/fft/RealCore.h"

#include <cstring>

namespace {

using fft::CheckEntry;

std::size_t LengthOf(const FFTSpec &spec) {
    return std::size_t{1} << spec.order;
}

/// Perm to Pack: the Nyquist value moves from index 1 to the end.
void PermToPack(double *x, std::size_t N) {
    if (N <= 2)
        return;
    const double nyquist = x[1];
    std::memmove(x + 1, x + 2, (N - 2) * sizeof(double));
    x[N - 1] = nyquist;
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

/// The inverse transform once dst[2..] or pairs hold the spectrum: pairs are read at Perm indices
/// from 2 on, a = R[0], b = R[N/2].
void InverseFromPerm(const double *pairs, double a, double b, double *dst, const FFTSpec &spec,
                     double *work) {
    const int m = spec.order - 1;
    const std::size_t M = std::size_t{1} << m;
    dst[0] = a + b;
    dst[1] = a - b;
    fft::InverseRecombine(pairs, dst, M, spec.recombineInverse);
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
    if (PrimitiveStatus s = fft::ForwardToPerm(src, dst, *spec, work); s != kPrimOk)
        return s;
    if (layout == Layout::Pack)
        PermToPack(dst, LengthOf(*spec));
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
        InverseFromPerm(src, src[0], src[1], dst, *spec, buffer.As<double>());
        break;
    case Layout::CCS:
        InverseFromPerm(src, src[0], src[N], dst, *spec, buffer.As<double>());
        break;
    case Layout::Pack:
        PackToPerm(src, dst, N);
        InverseFromPerm(dst, dst[0], dst[1], dst, *spec, buffer.As<double>());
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

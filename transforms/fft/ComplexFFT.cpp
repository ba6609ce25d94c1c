#include "transforms/FFT.h"
#include "transforms/fft/Codelets.h"
#include "transforms/fft/SpecView.h"
#include "transforms/fft/Tables.h"
#include "transforms/fft/TwoPassTransform.h"
#include "transforms/fft/WorkBuffer.h"

namespace {

template <bool Inverse>
PrimitiveStatus ComplexEntry(const TOWRealComplex *source, TOWRealComplex *destination,
                             const FFTSpec *spec, std::uint8_t *work) {
    if (PrimitiveStatus s = fft::CheckEntry(spec, kFFTKindComplex, source, destination);
        s != kPrimOk)
        return s;
    const double *src = &source->Real;
    double *dst = &destination->Real;
    const auto scaling = fft::ScalingOf(*spec, Inverse);
    if (spec->order <= 3) {
        using C = fft::ComplexCodelets<double>;
        fft::RunCodelet(C::kTable<Inverse, false>, C::kTable<Inverse, true>, spec->order,
                        scaling.on, scaling.factor, src, dst);
        return kPrimOk;
    }
    if (fft::ServesTwoPass(spec->order)) {
        fft::TwoPassTransform<Inverse>(spec->order, src, dst, scaling);
        return kPrimOk;
    }
    fft::WorkBuffer buffer(spec->workSize, work);
    if (buffer.Failed())
        return kPrimNoMemory;
    fft::Transform<double, Inverse>(src, dst, fft::TablesOf(*spec, spec->order),
                                    buffer.As<double>(), scaling);
    return kPrimOk;
}

} // namespace

PrimitiveStatus ippsFFTInitAlloc_C_64fc(FFTSpec **spec, std::int32_t order, std::int32_t flag,
                                        std::int32_t hint) {
    return fft::InitSpec(spec, kFFTKindComplex, order, flag, hint);
}

PrimitiveStatus ippsFFTInitAlloc_R_64f(FFTSpec **spec, std::int32_t order, std::int32_t flag,
                                       std::int32_t hint) {
    return fft::InitSpec(spec, kFFTKindReal, order, flag, hint);
}

PrimitiveStatus ippsFFTFree_C_64fc(FFTSpec *spec) {
    return fft::FreeSpec(spec, kFFTKindComplex);
}

PrimitiveStatus ippsFFTFree_R_64f(FFTSpec *spec) {
    return fft::FreeSpec(spec, kFFTKindReal);
}

PrimitiveStatus ippsFFTFwd_CToC_64fc(const TOWRealComplex *src, TOWRealComplex *dst,
                                     const FFTSpec *spec, std::uint8_t *work) {
    return ComplexEntry<false>(src, dst, spec, work);
}

PrimitiveStatus ippsFFTInv_CToC_64fc(const TOWRealComplex *src, TOWRealComplex *dst,
                                     const FFTSpec *spec, std::uint8_t *work) {
    return ComplexEntry<true>(src, dst, spec, work);
}

PrimitiveStatus FFTWorkSizeComplex(const FFTSpec *spec, std::int32_t *size) {
    if (spec == nullptr || size == nullptr)
        return kPrimNullPtr;
    if (spec->kind != kFFTKindComplex)
        return kPrimContextMismatch;
    *size = spec->workSize > 0 ? spec->workSize + 16 : 0;
    return kPrimOk;
}

#include "transforms/FFT.h"
#include "transforms/fft/RealCore.h"
#include "transforms/fft/Tables.h"

PrimitiveStatus FFTInitAllocRealFloat(FFTSpecFloat **spec, std::int32_t order, std::int32_t flag,
                                      std::int32_t hint) {
    return fft::InitSpec(spec, kFFTKindRealFloat, order, flag, hint);
}

PrimitiveStatus FFTFreeRealFloat(FFTSpecFloat *spec) {
    return fft::FreeSpec(spec, kFFTKindRealFloat);
}

PrimitiveStatus FFTWorkSizeRealFloat(const FFTSpecFloat *spec, std::int32_t *size) {
    if (spec == nullptr || size == nullptr)
        return kPrimNullPtr;
    if (spec->kind != kFFTKindRealFloat)
        return kPrimContextMismatch;
    *size = spec->workSize > 0 ? spec->workSize + 16 : 0;
    return kPrimOk;
}

PrimitiveStatus FFTForwardRealToPermFloat(const float *src, float *dst, const FFTSpecFloat *spec,
                                          std::uint8_t *work) {
    if (PrimitiveStatus s = fft::CheckEntry(spec, kFFTKindRealFloat, src, dst); s != kPrimOk)
        return s;
    return fft::ForwardReal<0>(src, dst, *spec, work);
}

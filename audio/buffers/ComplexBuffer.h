#pragma once

// The complex buffer: a typed buffer of complex numbers and its arithmetic.

#include "audio/buffers/BufferKinds.h"
#include "audio/buffers/MemoryBuffer.h"
#include "primitives/core/Complex.h"
#include "primitives/core/Status.h"

namespace audio {

class TSLRealBuffer;
class TSLComplexBuffer;
/// Interface of the buffer of complex doubles (one implementing class).
using ISLComplexBuffer = TSLComplexBuffer;

/// Buffer of complex doubles (real part first); its CopyTo counts bytes.
class TSLComplexBuffer : public TSLTypedBuffer<TSLComplexBuffer, TOWRealComplex> {
public:
    using TSLTypedBuffer::TSLTypedBuffer;

    /// A new real buffer of the real parts.
    Ref<TSLRealBuffer> GetReal();
    /// A new real buffer of the imaginary parts.
    Ref<TSLRealBuffer> GetImaginary();
    void Add(const Ref<ISLComplexBuffer> &Right);
    void Subtract(const Ref<ISLComplexBuffer> &Right);
    void Multiply(const Ref<ISLComplexBuffer> &Right);
    void Divide(const Ref<ISLComplexBuffer> &Right);
    /// Applied for every value (a shared store is always copied).
    void AddValue(double AReal, double AImag);
    void SubtractValue(double AReal, double AImag);
    void MultiplyValue(double AReal, double AImag);
    /// (0, 0) leaves every element as it is.
    void DivideValue(double AReal, double AImag);
    /// Length := the shorter of the two; element i := (AReal[i], AImag[i]).
    void SetBuffer(const Ref<TSLRealBuffer> &AReal, const Ref<TSLRealBuffer> &AImag);
    void SetValue(double AReal, double AImag);
    void SetValue(const TOWRealComplex &AValue);
    void Zero();
    /// self[i] := (Src[i] - Offset) / Factor over the common length; nothing for a factor the
    /// primitive rejects.
    void NormalizeFrom(const Ref<ISLComplexBuffer> &Src, const TOWRealComplex &Offset,
                       double Factor);
    /// The same on its own data, through a second owner of its store.
    void Normalize(const TOWRealComplex &Offset, double Factor);
    /// Sum of Src[i] x self[i] (no conjugation) over the common length.
    TOWRealComplex Dot(const Ref<ISLComplexBuffer> &Src);
    /// Elements beyond (or below) the magnitude AThreshold are scaled to it, phase kept.
    void Threshold(double AThreshold, TSLThresholdType AType);
    void ThresholdFrom(const Ref<ISLComplexBuffer> &Src, double AThreshold, TSLThresholdType AType);
    void Sqr();
    void SqrFrom(const Ref<ISLComplexBuffer> &Src);
    void Sqrt();
    void SqrtFrom(const Ref<ISLComplexBuffer> &Src);
    /// Autocorrelation of the first n samples of Src, n = the common length.
    void AutoCorr(const Ref<ISLComplexBuffer> &Src, TSLAutoCorrType AType);
    /// Cross-correlation at the lags LoLag .. LoLag + size - 1.
    void CrossCorr(const Ref<ISLComplexBuffer> &Src1, const Ref<ISLComplexBuffer> &Src2,
                   std::int32_t LoLag);
    /// New real buffers of atan2(im, re), the magnitudes and re² + im².
    Ref<TSLRealBuffer> Phase();
    Ref<TSLRealBuffer> Magnitude();
    Ref<TSLRealBuffer> PowerSpectrum();

protected:
    /// Where an operation writes n elements: the overwriting entry only when it covers them all.
    TOWRealComplex *Target(std::int32_t n) { return n >= N() ? Write() : Modify(); }

private:
    using Pairwise = PrimitiveStatus (*)(const TOWRealComplex *, TOWRealComplex *, std::int32_t);
    using Constant = PrimitiveStatus (*)(TOWRealComplex, TOWRealComplex *, std::int32_t);
    using ToReal = PrimitiveStatus (*)(const TOWRealComplex *, double *, std::int32_t);
    void InPlace(const Ref<ISLComplexBuffer> &Right, Pairwise op);
    void FromSource(const Ref<ISLComplexBuffer> &Src, Pairwise op);
    void WithConstant(double AReal, double AImag, Constant op);
    Ref<TSLRealBuffer> RealResult(ToReal op);
};

} // namespace audio

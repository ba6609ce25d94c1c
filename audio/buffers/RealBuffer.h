#pragma once

// The real buffer: a typed buffer of doubles, its arithmetic and analysis.

#include "audio/buffers/BufferKinds.h"
#include "audio/buffers/MemoryBuffer.h"
#include "primitives/core/Status.h"

namespace audio {

class TSLRealBuffer;
/// Interface of the buffer of doubles (one implementing class).
using ISLRealBuffer = TSLRealBuffer;

/// Value that marks a missing sample for the restricted minimum and maximum (and its negative).
inline constexpr double kMissingSample = 1.7e308;

/// Buffer of doubles with the vector operations of a signal-processing toolkit, each a thin
/// frame around one primitive slot.
class TSLRealBuffer : public TSLTypedBuffer<TSLRealBuffer, double> {
public:
    using TSLTypedBuffer::TSLTypedBuffer;

    /// ASize unsigned 16-bit values as doubles.
    static Ref<TSLRealBuffer> CreateWordData(const std::uint16_t *AData, std::uint32_t ASize);
    /// ASize signed 16-bit values as doubles.
    static Ref<TSLRealBuffer> CreateSmallIntData(const std::int16_t *AData, std::uint32_t ASize);
    /// ASize unsigned 32-bit values as doubles.
    static Ref<TSLRealBuffer> CreateCardinalData(const std::uint32_t *AData, std::uint32_t ASize);
    /// ASize signed 32-bit values as doubles.
    static Ref<TSLRealBuffer> CreateIntegerData(const std::int32_t *AData, std::uint32_t ASize);
    /// ASize floats as doubles.
    static Ref<TSLRealBuffer> CreateSingleData(const float *AData, std::uint32_t ASize);

    /// Element offsets when Dest is a real buffer, else bytes.
    void CopyTo(std::int32_t SrcIndex, const Ref<ISLDataBuffer> &Dest, std::int32_t DestIndex,
                std::int32_t Count) override;

    /// The Jaehne test signal of the given amplitude over every element.
    void VectorJaehne(double AMagnitude);
    void Add(const Ref<ISLRealBuffer> &Right);
    void Subtract(const Ref<ISLRealBuffer> &Right);
    void Multiply(const Ref<ISLRealBuffer> &Right);
    /// Element-wise quotient; a zero divisor gives 1e15 for a positive quotient, -1e14 else,
    /// and 0.0 for 0 / 0.
    void Divide(const Ref<ISLRealBuffer> &Right);
    void SetValue(double AValue);
    /// Nothing at all for 0.
    void AddValue(double AValue);
    /// Nothing at all for 0.
    void SubtractValue(double AValue);
    /// Nothing at all for 1.
    void MultiplyValue(double AValue);
    /// Nothing at all for 0 or 1.
    void DivideValue(double AValue);
    void Zero();

    /// Every element as a saturated Int32, rounded to nearest or truncated.
    void ToInt(std::int32_t *OutBuffer, bool ARound);
    /// The low 16 bits of every element rounded or truncated; NaN, infinities and values beyond
    /// 2^63 give 0.
    void ToShort(std::int16_t *OutBuffer, bool ARound);
    void ToSingle(float *OutBuffer);
    void FromInt(const std::int32_t *InBuffer);
    void FromShort(const std::int16_t *InBuffer);
    void FromSingle(const float *InBuffer);

    /// self[i] := (Src[i] - Offset) / Factor over the common length; nothing for a factor the
    /// primitive rejects.
    void NormalizeFrom(const Ref<ISLRealBuffer> &Src, double Offset, double Factor);
    /// The same on its own data, through a second owner of its store.
    void Normalize(double Offset, double Factor);
    double Dot(const Ref<ISLRealBuffer> &Right);
    void Threshold(double AThreshold, TSLThresholdType AType);
    void ThresholdFrom(const Ref<ISLRealBuffer> &Src, double AThreshold, TSLThresholdType AType);
    void Sqr();
    void SqrFrom(const Ref<ISLRealBuffer> &Src);
    void Sqrt();
    void SqrtFrom(const Ref<ISLRealBuffer> &Src);
    /// Autocorrelation of the first n samples of Src, n = the common length.
    void AutoCorr(const Ref<ISLRealBuffer> &Src, TSLAutoCorrType AType);
    /// Cross-correlation at the lags LoLag .. LoLag + size - 1.
    void CrossCorr(const Ref<ISLRealBuffer> &Src1, const Ref<ISLRealBuffer> &Src2,
                   std::int32_t LoLag);
    void Abs();
    void AbsFrom(const Ref<ISLRealBuffer> &Src);
    void Exp();
    void ExpFrom(const Ref<ISLRealBuffer> &Src);
    void Ln();
    void LnFrom(const Ref<ISLRealBuffer> &Src);
    double Mean();
    double StdDev();
    /// Linear convolution of Src and H into the first elements; never beyond the length.
    void Convolve(const Ref<ISLRealBuffer> &Src, const Ref<ISLRealBuffer> &H);
    double Norm(const Ref<ISLRealBuffer> &Src, TSLNormType AType);
    double GetMinValue();
    double GetMaxValue();
    double GetMinIndex(std::int32_t &AIndex);
    double GetMaxIndex(std::int32_t &AIndex);
    /// Smallest element of [IndexBegin, IndexEnd) after clamping; 0.0 for an empty range.
    double GetMin(std::int32_t IndexBegin, std::int32_t IndexEnd);
    double GetMax(std::int32_t IndexBegin, std::int32_t IndexEnd);
    /// As GetMin, skipping the missing-sample markers.
    double GetMinRestricted(std::int32_t IndexBegin, std::int32_t IndexEnd);
    double GetMaxRestricted(std::int32_t IndexBegin, std::int32_t IndexEnd);

protected:
    /// Where an operation writes n elements: the overwriting entry only when it covers them all.
    double *Target(std::int32_t n) { return n >= N() ? Write() : Modify(); }

private:
    using ElementMap = PrimitiveStatus (*)(const double *, double *, std::int32_t);
    /// op(Src, self) over the common length.
    void FromSource(const Ref<ISLRealBuffer> &Src, ElementMap op);
    /// Clamps a range as GetMin does; False when it holds no element.
    bool ClampRange(std::int32_t &IndexBegin, std::int32_t &IndexEnd);
    /// GetMinRestricted (minimum True) or GetMaxRestricted.
    double Restricted(std::int32_t IndexBegin, std::int32_t IndexEnd, bool minimum);
};

/// Replaces the quotients of zero divisors after a division reported one: 1e15 when the
/// quotient is positive, -1e14 otherwise, 0.0 for 0 / 0.
void FixZeroDivisors(const double *divisors, double *quotients, std::int32_t n);

} // namespace audio

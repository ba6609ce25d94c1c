#include "audio/buffers/RealBuffer.h"

#include "audio/buffers/RealConstants.h"
#include "binders/Slots.h"

#include <cfloat>
#include <cmath>

namespace audio {

namespace {

template <class Source> Ref<TSLRealBuffer> Converted(const Source *AData, std::uint32_t ASize) {
    Ref<TSLRealBuffer> buffer = TSLRealBuffer::CreateSize(ASize);
    double *data = buffer->Write();
    for (std::uint32_t i = 0; i < ASize; ++i)
        data[i] = double(AData[i]);
    return buffer;
}

} // namespace

void FixZeroDivisors(const double *divisors, double *quotients, std::int32_t n) {
    for (std::int32_t i = 0; i < n; ++i)
        if (divisors[i] == 0.0) {
            const double q = quotients[i];
            // 0 / 0 leaves NaN, whose comparison is the failing case that gives 0.0.
            quotients[i] = std::isnan(q) ? 0.0 : q > 0.0 ? 1e15 : -1e14;
        }
}

Ref<TSLRealBuffer> TSLRealBuffer::CreateWordData(const std::uint16_t *AData, std::uint32_t ASize) {
    return Converted(AData, ASize);
}

Ref<TSLRealBuffer> TSLRealBuffer::CreateCardinalData(const std::uint32_t *AData,
                                                     std::uint32_t ASize) {
    return Converted(AData, ASize);
}

Ref<TSLRealBuffer> TSLRealBuffer::CreateSmallIntData(const std::int16_t *AData,
                                                     std::uint32_t ASize) {
    Ref<TSLRealBuffer> buffer = CreateSize(ASize);
    buffer->FromShort(AData);
    return buffer;
}

Ref<TSLRealBuffer> TSLRealBuffer::CreateIntegerData(const std::int32_t *AData,
                                                    std::uint32_t ASize) {
    Ref<TSLRealBuffer> buffer = CreateSize(ASize);
    buffer->FromInt(AData);
    return buffer;
}

Ref<TSLRealBuffer> TSLRealBuffer::CreateSingleData(const float *AData, std::uint32_t ASize) {
    Ref<TSLRealBuffer> buffer = CreateSize(ASize);
    buffer->FromSingle(AData);
    return buffer;
}

void TSLRealBuffer::CopyTo(std::int32_t SrcIndex, const Ref<ISLDataBuffer> &Dest,
                           std::int32_t DestIndex, std::int32_t Count) {
    if (!dynamic_cast<TSLRealBuffer *>(Dest.get()))
        return TSLGenericBuffer::CopyTo(SrcIndex, Dest, DestIndex, Count);
    CopyUnits(SrcIndex, *Dest, DestIndex, Count, sizeof(double),
              [](const std::uint8_t *src, std::uint8_t *dst, std::int32_t n, bool overlapping) {
                  (overlapping ? slots::vector::ippsMove_64f : slots::vector::ippsCopy_64f)(
                      reinterpret_cast<const double *>(src), reinterpret_cast<double *>(dst), n);
              });
}

void TSLRealBuffer::VectorJaehne(double AMagnitude) {
    if (AMagnitude < 0) // rejected by the primitive: leave the data alone
        return;
    slots::vector::ippsVectorJaehne_64f(Write(), N(), AMagnitude);
}

void TSLRealBuffer::Add(const Ref<ISLRealBuffer> &Right) {
    HeldRead<double> src(*Right);
    slots::vector::ippsAdd_64f_I(src.get(), Modify(), Common(*Right));
}

void TSLRealBuffer::Subtract(const Ref<ISLRealBuffer> &Right) {
    HeldRead<double> src(*Right);
    slots::vector::ippsSub_64f_I(src.get(), Modify(), Common(*Right));
}

void TSLRealBuffer::Multiply(const Ref<ISLRealBuffer> &Right) {
    HeldRead<double> src(*Right);
    slots::vector::ippsMul_64f_I(src.get(), Modify(), Common(*Right));
}

void TSLRealBuffer::Divide(const Ref<ISLRealBuffer> &Right) {
    const std::int32_t n = Common(*Right);
    HeldRead<double> divisors(*Right);
    double *data = Modify();
    if (slots::vector::ippsDiv_64f_I(divisors.get(), data, n) == kPrimDivByZero)
        FixZeroDivisors(divisors.get(), data, n);
}

void TSLRealBuffer::SetValue(double AValue) {
    slots::vector::ippsSet_64f(AValue, Write(), N());
}

void TSLRealBuffer::AddValue(double AValue) {
    ApplyConstant(*this, RealConstantOp::Add, AValue);
}
void TSLRealBuffer::SubtractValue(double AValue) {
    ApplyConstant(*this, RealConstantOp::Subtract, AValue);
}
void TSLRealBuffer::MultiplyValue(double AValue) {
    ApplyConstant(*this, RealConstantOp::Multiply, AValue);
}
void TSLRealBuffer::DivideValue(double AValue) {
    ApplyConstant(*this, RealConstantOp::Divide, AValue);
}

void TSLRealBuffer::Zero() {
    slots::vector::ippsZero_64f(Write(), N());
}

void TSLRealBuffer::ToInt(std::int32_t *OutBuffer, bool ARound) {
    slots::vector::ippsConvert_64f32s_Sfs(Read(), OutBuffer, N(), ARound ? 1 : 0, 0);
}

void TSLRealBuffer::ToShort(std::int16_t *OutBuffer, bool ARound) {
    const double *data = Read();
    for (std::int32_t i = 0; i < N(); ++i) {
        const double v = ARound ? std::nearbyint(data[i]) : std::trunc(data[i]);
        // Beyond the 64-bit range (and for NaN) the hardware's indefinite integer has low bits 0.
        const bool fits = std::fabs(v) < 9223372036854775808.0;
        OutBuffer[i] = fits ? std::int16_t(std::uint16_t(std::int64_t(v))) : 0;
    }
}

void TSLRealBuffer::ToSingle(float *OutBuffer) {
    slots::vector::ippsConvert_64f32f(Read(), OutBuffer, N());
}

void TSLRealBuffer::FromInt(const std::int32_t *InBuffer) {
    if (InBuffer)
        slots::vector::ippsConvert_32s64f(InBuffer, Write(), N());
}

void TSLRealBuffer::FromShort(const std::int16_t *InBuffer) {
    if (InBuffer)
        slots::vector::ippsConvert_16s64f_Sfs(InBuffer, Write(), N(), 0);
}

void TSLRealBuffer::FromSingle(const float *InBuffer) {
    if (InBuffer)
        slots::vector::ippsConvert_32f64f(InBuffer, Write(), N());
}

void TSLRealBuffer::NormalizeFrom(const Ref<ISLRealBuffer> &Src, double Offset, double Factor) {
    if (!(std::fabs(Factor) >= DBL_MIN)) // rejected by the primitive: leave the data alone
        return;
    const std::int32_t n = Common(*Src);
    HeldRead<double> src(*Src);
    slots::vector::ippsNormalize_64f(src.get(), Target(n), n, Offset, Factor);
}

void TSLRealBuffer::Normalize(double Offset, double Factor) {
    // A second owner moves this buffer onto a fresh store, so source and result never overlap.
    NormalizeFrom(CreateCopy(this), Offset, Factor);
}

void TSLRealBuffer::Threshold(double AThreshold, TSLThresholdType AType) {
    slots::vector::ippsThreshold_64f_I(Modify(), N(), AThreshold, ThresholdRelation(AType));
}

void TSLRealBuffer::ThresholdFrom(const Ref<ISLRealBuffer> &Src, double AThreshold,
                                  TSLThresholdType AType) {
    const std::int32_t n = Common(*Src);
    HeldRead<double> src(*Src);
    slots::vector::ippsThreshold_64f(src.get(), Target(n), n, AThreshold, ThresholdRelation(AType));
}

void TSLRealBuffer::Sqr() {
    slots::vector::ippsSqr_64f_I(Modify(), N());
}
void TSLRealBuffer::Sqrt() {
    slots::vector::ippsSqrt_64f_I(Modify(), N());
}
void TSLRealBuffer::Abs() {
    slots::vector::ippsAbs_64f_I(Modify(), N());
}
void TSLRealBuffer::Exp() {
    slots::vector::ippsExp_64f_I(Modify(), N());
}
void TSLRealBuffer::Ln() {
    slots::vector::ippsLn_64f_I(Modify(), N());
}

void TSLRealBuffer::FromSource(const Ref<ISLRealBuffer> &Src, ElementMap op) {
    const std::int32_t n = Common(*Src);
    HeldRead<double> src(*Src);
    op(src.get(), Target(n), n);
}

void TSLRealBuffer::SqrFrom(const Ref<ISLRealBuffer> &Src) {
    FromSource(Src, slots::vector::ippsSqr_64f);
}
void TSLRealBuffer::SqrtFrom(const Ref<ISLRealBuffer> &Src) {
    FromSource(Src, slots::vector::ippsSqrt_64f);
}
void TSLRealBuffer::AbsFrom(const Ref<ISLRealBuffer> &Src) {
    FromSource(Src, slots::vector::ippsAbs_64f);
}
void TSLRealBuffer::ExpFrom(const Ref<ISLRealBuffer> &Src) {
    FromSource(Src, slots::vector::ippsExp_64f);
}
void TSLRealBuffer::LnFrom(const Ref<ISLRealBuffer> &Src) {
    FromSource(Src, slots::vector::ippsLn_64f);
}

} // namespace audio

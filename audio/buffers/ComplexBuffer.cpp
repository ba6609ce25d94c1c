#include "audio/buffers/ComplexBuffer.h"

#include "audio/buffers/RealBuffer.h"
#include "binders/Slots.h"

#include <cfloat>
#include <cmath>

namespace audio {

void TSLComplexBuffer::InPlace(const Ref<ISLComplexBuffer> &Right, Pairwise op) {
    const std::int32_t n = Common(*Right);
    HeldRead<TOWRealComplex> right(*Right);
    op(right.get(), Modify(), n);
}

void TSLComplexBuffer::FromSource(const Ref<ISLComplexBuffer> &Src, Pairwise op) {
    const std::int32_t n = Common(*Src);
    HeldRead<TOWRealComplex> src(*Src);
    op(src.get(), Target(n), n);
}

void TSLComplexBuffer::WithConstant(double AReal, double AImag, Constant op) {
    op(TOWRealComplex{AReal, AImag}, Modify(), N());
}

Ref<TSLRealBuffer> TSLComplexBuffer::RealResult(ToReal op) {
    Ref<TSLRealBuffer> result = TSLRealBuffer::CreateSize(GetSize());
    op(Read(), result->Write(), N());
    return result;
}

Ref<TSLRealBuffer> TSLComplexBuffer::GetReal() {
    return RealResult(slots::vector::ippsReal_64fc);
}
Ref<TSLRealBuffer> TSLComplexBuffer::GetImaginary() {
    return RealResult(slots::vector::ippsImag_64fc);
}
Ref<TSLRealBuffer> TSLComplexBuffer::Phase() {
    return RealResult(slots::vector::ippsPhase_64fc);
}
Ref<TSLRealBuffer> TSLComplexBuffer::Magnitude() {
    return RealResult(slots::vector::ippsMagnitude_64fc);
}
Ref<TSLRealBuffer> TSLComplexBuffer::PowerSpectrum() {
    return RealResult(slots::vector::ippsPowerSpectr_64fc);
}

void TSLComplexBuffer::Add(const Ref<ISLComplexBuffer> &Right) {
    InPlace(Right, slots::vector::ippsAdd_64fc_I);
}
void TSLComplexBuffer::Subtract(const Ref<ISLComplexBuffer> &Right) {
    InPlace(Right, slots::vector::ippsSub_64fc_I);
}
void TSLComplexBuffer::Multiply(const Ref<ISLComplexBuffer> &Right) {
    InPlace(Right, slots::vector::ippsMul_64fc_I);
}
void TSLComplexBuffer::Divide(const Ref<ISLComplexBuffer> &Right) {
    InPlace(Right, slots::vector::ippsDiv_64fc_I);
}

void TSLComplexBuffer::AddValue(double AReal, double AImag) {
    WithConstant(AReal, AImag, slots::vector::ippsAddC_64fc_I);
}
void TSLComplexBuffer::SubtractValue(double AReal, double AImag) {
    WithConstant(AReal, AImag, slots::vector::ippsSubC_64fc_I);
}
void TSLComplexBuffer::MultiplyValue(double AReal, double AImag) {
    WithConstant(AReal, AImag, slots::vector::ippsMulC_64fc_I);
}
void TSLComplexBuffer::DivideValue(double AReal, double AImag) {
    WithConstant(AReal, AImag, slots::vector::ippsDivC_64fc_I);
}

void TSLComplexBuffer::SetBuffer(const Ref<TSLRealBuffer> &AReal, const Ref<TSLRealBuffer> &AImag) {
    const std::uint32_t m = std::min(AReal->GetSize(), AImag->GetSize());
    HeldRead<double> re(*AReal), im(*AImag);
    Resize(m, false);
    slots::vector::ippsRealToCplx_64f(re.get(), im.get(), Write(), std::int32_t(m));
}

void TSLComplexBuffer::SetValue(double AReal, double AImag) {
    SetValue(TOWRealComplex{AReal, AImag});
}

void TSLComplexBuffer::SetValue(const TOWRealComplex &AValue) {
    slots::vector::ippsSet_64fc(AValue, Write(), N());
}

void TSLComplexBuffer::Zero() {
    slots::vector::ippsZero_64fc(Write(), N());
}

void TSLComplexBuffer::NormalizeFrom(const Ref<ISLComplexBuffer> &Src, const TOWRealComplex &Offset,
                                     double Factor) {
    if (!(std::fabs(Factor) >= DBL_MIN)) // rejected by the primitive: leave the data alone
        return;
    const std::int32_t n = Common(*Src);
    HeldRead<TOWRealComplex> src(*Src);
    slots::vector::ippsNormalize_64fc(src.get(), Target(n), n, Offset, Factor);
}

void TSLComplexBuffer::Normalize(const TOWRealComplex &Offset, double Factor) {
    // A second owner moves this buffer onto a fresh store, so source and result never overlap.
    NormalizeFrom(CreateCopy(this), Offset, Factor);
}

TOWRealComplex TSLComplexBuffer::Dot(const Ref<ISLComplexBuffer> &Src) {
    TOWRealComplex result{0.0, 0.0};
    HeldRead<TOWRealComplex> src(*Src);
    slots::vector::ippsDotProd_64fc(src.get(), Read(), Common(*Src), &result);
    return result;
}

void TSLComplexBuffer::Threshold(double AThreshold, TSLThresholdType AType) {
    slots::vector::ippsThreshold_64fc_I(Modify(), N(), AThreshold, ThresholdRelation(AType));
}

void TSLComplexBuffer::ThresholdFrom(const Ref<ISLComplexBuffer> &Src, double AThreshold,
                                     TSLThresholdType AType) {
    if (AThreshold < 0) // rejected by the primitive: leave the data alone
        return;
    const std::int32_t n = Common(*Src);
    HeldRead<TOWRealComplex> src(*Src);
    slots::vector::ippsThreshold_64fc(src.get(), Target(n), n, AThreshold,
                                      ThresholdRelation(AType));
}

void TSLComplexBuffer::Sqr() {
    slots::vector::ippsSqr_64fc_I(Modify(), N());
}
void TSLComplexBuffer::Sqrt() {
    slots::vector::ippsSqrt_64fc_I(Modify(), N());
}
void TSLComplexBuffer::SqrFrom(const Ref<ISLComplexBuffer> &Src) {
    FromSource(Src, slots::vector::ippsSqr_64fc);
}
void TSLComplexBuffer::SqrtFrom(const Ref<ISLComplexBuffer> &Src) {
    FromSource(Src, slots::vector::ippsSqrt_64fc);
}

void TSLComplexBuffer::AutoCorr(const Ref<ISLComplexBuffer> &Src, TSLAutoCorrType AType) {
    static constexpr decltype(slots::vector::ippsAutoCorr_64fc) *kinds[] = {
        &slots::vector::ippsAutoCorr_64fc, &slots::vector::ippsAutoCorr_NormA_64fc,
        &slots::vector::ippsAutoCorr_NormB_64fc};
    const std::int32_t n = Common(*Src);
    if (n <= 0)
        return;
    HeldRead<TOWRealComplex> src(*Src);
    (*kinds[AutoCorrRow(AType)])(src.get(), n, Target(n), n);
}

void TSLComplexBuffer::CrossCorr(const Ref<ISLComplexBuffer> &Src1,
                                 const Ref<ISLComplexBuffer> &Src2, std::int32_t LoLag) {
    const std::int32_t n1 = std::int32_t(Src1->GetSize()), n2 = std::int32_t(Src2->GetSize());
    if (n1 <= 0 || n2 <= 0 || N() <= 0) // rejected by the primitive: leave the data alone
        return;
    HeldRead<TOWRealComplex> src1(*Src1), src2(*Src2);
    slots::vector::ippsCrossCorr_64fc(src1.get(), n1, src2.get(), n2, Write(), N(), LoLag);
}

} // namespace audio

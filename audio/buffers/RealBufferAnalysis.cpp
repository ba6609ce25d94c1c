#include "audio/buffers/RealBuffer.h"

#include "binders/Slots.h"

#include <algorithm>
#include <vector>

namespace audio {

double TSLRealBuffer::Dot(const Ref<ISLRealBuffer> &Right) {
    double result = 0.0;
    HeldRead<double> right(*Right);
    slots::vector::ippsDotProd_64f(right.get(), Read(), Common(*Right), &result);
    return result;
}

void TSLRealBuffer::AutoCorr(const Ref<ISLRealBuffer> &Src, TSLAutoCorrType AType) {
    static constexpr decltype(slots::vector::ippsAutoCorr_64f) *kinds[] = {
        &slots::vector::ippsAutoCorr_64f, &slots::vector::ippsAutoCorr_NormA_64f,
        &slots::vector::ippsAutoCorr_NormB_64f};
    const std::int32_t n = Common(*Src);
    if (n <= 0)
        return;
    HeldRead<double> src(*Src);
    (*kinds[AutoCorrRow(AType)])(src.get(), n, Target(n), n);
}

void TSLRealBuffer::CrossCorr(const Ref<ISLRealBuffer> &Src1, const Ref<ISLRealBuffer> &Src2,
                              std::int32_t LoLag) {
    const std::int32_t n1 = std::int32_t(Src1->GetSize()), n2 = std::int32_t(Src2->GetSize());
    if (n1 <= 0 || n2 <= 0 || N() <= 0) // rejected by the primitive: leave the data alone
        return;
    HeldRead<double> src1(*Src1), src2(*Src2);
    slots::vector::ippsCrossCorr_64f(src1.get(), n1, src2.get(), n2, Write(), N(), LoLag);
}

void TSLRealBuffer::Convolve(const Ref<ISLRealBuffer> &Src, const Ref<ISLRealBuffer> &H) {
    const std::int32_t ns = std::int32_t(Src->GetSize()), nh = std::int32_t(H->GetSize());
    if (ns <= 0 || nh <= 0 || N() <= 0)
        return;
    HeldRead<double> src(*Src), h(*H);
    const std::int64_t length = std::int64_t(ns) + nh - 1;
    if (length <= N()) {
        slots::vector::ippsConv_64f(src.get(), ns, h.get(), nh, Target(std::int32_t(length)));
        return;
    }
    // Longer than this buffer: the result is cut to its length, never written past it.
    std::vector<double> scratch(static_cast<std::size_t>(length));
    slots::vector::ippsConv_64f(src.get(), ns, h.get(), nh, scratch.data());
    slots::vector::ippsCopy_64f(scratch.data(), Write(), N());
}

double TSLRealBuffer::Mean() {
    double result = 0.0;
    slots::vector::ippsMean_64f(Read(), N(), &result);
    return result;
}

double TSLRealBuffer::StdDev() {
    double result = 0.0;
    slots::vector::ippsStdDev_64f(Read(), N(), &result);
    return result;
}

double TSLRealBuffer::Norm(const Ref<ISLRealBuffer> &Src, TSLNormType AType) {
    static constexpr decltype(slots::vector::ippsNormDiff_L1_64f) *kinds[] = {
        &slots::vector::ippsNormDiff_L1_64f, &slots::vector::ippsNormDiff_L2_64f,
        &slots::vector::ippsNormDiff_Inf_64f};
    double result = 0.0;
    HeldRead<double> src(*Src);
    (*kinds[AType])(src.get(), Read(), Common(*Src), &result);
    return result;
}

double TSLRealBuffer::GetMinValue() {
    double result = 0.0;
    slots::vector::ippsMin_64f(Read(), N(), &result);
    return result;
}

double TSLRealBuffer::GetMaxValue() {
    double result = 0.0;
    slots::vector::ippsMax_64f(Read(), N(), &result);
    return result;
}

double TSLRealBuffer::GetMinIndex(std::int32_t &AIndex) {
    double result = 0.0;
    AIndex = 0;
    slots::vector::ippsMinIndx_64f(Read(), N(), &result, &AIndex);
    return result;
}

double TSLRealBuffer::GetMaxIndex(std::int32_t &AIndex) {
    double result = 0.0;
    AIndex = 0;
    slots::vector::ippsMaxIndx_64f(Read(), N(), &result, &AIndex);
    return result;
}

bool TSLRealBuffer::ClampRange(std::int32_t &IndexBegin, std::int32_t &IndexEnd) {
    const std::int32_t n = N();
    if (n == 0)
        return false;
    IndexBegin = std::max(IndexBegin, 0);
    IndexEnd = std::clamp(IndexEnd, 0, n);
    if (IndexBegin >= n)
        IndexBegin = n - 1;
    return IndexEnd > IndexBegin;
}

double TSLRealBuffer::GetMin(std::int32_t IndexBegin, std::int32_t IndexEnd) {
    double result = 0.0;
    if (ClampRange(IndexBegin, IndexEnd))
        slots::vector::ippsMin_64f(Read() + IndexBegin, IndexEnd - IndexBegin, &result);
    return result;
}

double TSLRealBuffer::GetMax(std::int32_t IndexBegin, std::int32_t IndexEnd) {
    double result = 0.0;
    if (ClampRange(IndexBegin, IndexEnd))
        slots::vector::ippsMax_64f(Read() + IndexBegin, IndexEnd - IndexBegin, &result);
    return result;
}

double TSLRealBuffer::Restricted(std::int32_t IndexBegin, std::int32_t IndexEnd, bool minimum) {
    if (!ClampRange(IndexBegin, IndexEnd))
        return 0.0;
    const double *data = Read();
    double result = data[IndexBegin];
    // A marker in the first place counts as 0.0; for the minimum so does anything below -1.7e308.
    if (result == kMissingSample || result == -kMissingSample ||
        (minimum && result <= -kMissingSample))
        result = 0.0;
    for (std::int32_t i = IndexBegin + 1; i < IndexEnd; ++i) {
        const double v = data[i];
        if (v != kMissingSample && v != -kMissingSample && (minimum ? v < result : v > result))
            result = v;
    }
    return result;
}

double TSLRealBuffer::GetMinRestricted(std::int32_t IndexBegin, std::int32_t IndexEnd) {
    return Restricted(IndexBegin, IndexEnd, true);
}

double TSLRealBuffer::GetMaxRestricted(std::int32_t IndexBegin, std::int32_t IndexEnd) {
    return Restricted(IndexBegin, IndexEnd, false);
}

} // namespace audio

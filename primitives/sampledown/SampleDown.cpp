#include "primitives/sampledown/SampleDown.h"

#include "primitives/core/ByteRange.h"
#include "primitives/core/Checks.h"

#include <cstddef>

using namespace primitives;

PrimitiveStatus ippsSampleDown_32f(const float *src, std::int32_t srcLen, float *dst,
                                   std::int32_t *dstLen, std::int32_t factor, std::int32_t *phase) {
    PrimitiveStatus status = CheckVectorArgs(srcLen, src, dst, dstLen, phase);
    if (status == kPrimOk && factor <= 0) {
        status = kPrimSampleFactorErr;
    }
    if (status == kPrimOk && (*phase < 0 || *phase >= factor)) {
        status = kPrimSamplePhaseErr;
    }
    if (status != kPrimOk) {
        return status;
    }
    if (factor == 1) {
        CopyByteRange(src, dst, static_cast<std::size_t>(srcLen) * sizeof(float));
        *dstLen = srcLen;
        return kPrimOk;
    }
    std::int64_t index = *phase;
    std::int32_t taken = 0;
    for (; index < srcLen; index += factor) {
        dst[taken++] = src[index];
    }
    *dstLen = taken;
    *phase = static_cast<std::int32_t>(index - srcLen);
    return kPrimOk;
}

PrimitiveStatus ippsCompensateOffset_32f_I(float *srcDst, std::int32_t len, float *prevSrc,
                                           float prevDst, float coef) {
    const PrimitiveStatus status = CheckVectorArgs(len, srcDst, prevSrc);
    if (status != kPrimOk) {
        return status;
    }
    float previousInput = *prevSrc;
    float previousOutput = prevDst;
    *prevSrc = srcDst[len - 1];
    for (std::int32_t n = 0; n < len; ++n) {
        const float input = srcDst[n];
        previousOutput = input - previousInput + coef * previousOutput;
        previousInput = input;
        srcDst[n] = previousOutput;
    }
    return kPrimOk;
}

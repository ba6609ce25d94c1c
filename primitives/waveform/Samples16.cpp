// The ramp and the saturating add and clip the generator combines its waves with.
#include "primitives/waveform/Waveform.h"

#include "primitives/core/Checks.h"
#include "primitives/core/Dispatch.h"
#include "primitives/core/ElementWise.h"

#include <algorithm>
#include <cmath>

using namespace primitives;

extern "C" {

PrimitiveStatus ippsVectorRamp_16s(std::int16_t *dst, std::int32_t n, float offset, float slope) {
    const PrimitiveStatus status = CheckVectorArgs(n, dst);
    if (status != kPrimOk)
        return status;
    for (std::int32_t i = 0; i < n; ++i) {
        const double v = offset + static_cast<double>(i) * slope;
        const double away = v > 0.0 ? v + 0.5 : v - 0.5;
        if (std::isnan(away))
            dst[i] = 0; // never convert NaN
        else if (away >= 32767.0)
            dst[i] = 32767;
        else if (away <= -32768.0)
            dst[i] = -32768;
        else
            dst[i] = static_cast<std::int16_t>(away);
    }
    return kPrimOk;
}

SV_VECTOR_DISPATCH PrimitiveStatus ippsAdd_16s_I(const std::int16_t *src, std::int16_t *srcDst,
                                                 std::int32_t n) {
    return ZipChecked(src, srcDst, srcDst, n, [](std::int16_t a, std::int16_t b) {
        return static_cast<std::int16_t>(std::clamp(a + b, -32768, 32767));
    });
}

PrimitiveStatus ippsThreshold_LTValGTVal_16s_I(std::int16_t *srcDst, std::int32_t n,
                                               std::int16_t lowLevel, std::int16_t lowValue,
                                               std::int16_t highLevel, std::int16_t highValue) {
    const PrimitiveStatus status = CheckVectorArgs(n, srcDst);
    if (status != kPrimOk)
        return status;
    if (highLevel < lowLevel)
        return kPrimThresholdOrderErr;
    MapElements(srcDst, srcDst, n, [=](std::int16_t x) {
        return x < lowLevel ? lowValue : x > highLevel ? highValue : x;
    });
    return kPrimOk;
}
}

#include "primitives/iir/Iir.h"
#include "primitives/iir/IirState.h"

#include "primitives/core/Checks.h"

using namespace primitives;

namespace {

// Transposed direct form II in extended precision; the delay line is stored as float after
// every sample, so any split of a run into blocks gives the same output.
void FilterArbitraryOrder(IIRState32f &state, const float *src, float *dst, std::int32_t len) {
    const std::int32_t n = state.Length;
    const float *b = state.Taps;
    const float *a = state.Taps + n; // a[1]..a[n]
    float *z = state.Delay;
    for (std::int32_t i = 0; i < len; ++i) {
        const long double x = src[i];
        const long double y = b[0] * x + z[0];
        for (std::int32_t j = 0; j + 1 < n; ++j) {
            z[j] = static_cast<float>(z[j + 1] + b[j + 1] * x - a[j + 1] * y);
        }
        if (n > 0) {
            z[n - 1] = static_cast<float>(b[n] * x - a[n] * y);
        }
        dst[i] = static_cast<float>(y);
    }
}

// Second-order sections in order, each fed the previous one's extended-precision output.
void FilterBiquadCascade(IIRState32f &state, const float *src, float *dst, std::int32_t len) {
    const std::int32_t sections = state.Length / 2;
    for (std::int32_t i = 0; i < len; ++i) {
        long double x = src[i];
        for (std::int32_t k = 0; k < sections; ++k) {
            const float *t = state.Taps + 5 * k; // b0, b1, b2, a1, a2
            float *z = state.Delay + 2 * k;
            const long double y = t[0] * x + z[0];
            z[0] = static_cast<float>(t[1] * x + z[1] - t[3] * y);
            z[1] = static_cast<float>(t[2] * x - t[4] * y);
            x = y;
        }
        dst[i] = static_cast<float>(x);
    }
}

PrimitiveStatus Filter(const float *src, float *dst, std::int32_t len, IIRState32f *state) {
    const PrimitiveStatus status = CheckVectorArgs(len, state, src, dst);
    if (status != kPrimOk) {
        return status;
    }
    switch (state->Identifier) {
    case kIIRArbitraryOrder:
        FilterArbitraryOrder(*state, src, dst, len);
        return kPrimOk;
    case kIIRBiquadCascade:
        FilterBiquadCascade(*state, src, dst, len);
        return kPrimOk;
    default:
        return kPrimContextMismatch;
    }
}

} // namespace

PrimitiveStatus ippsIIR_32f(const float *src, float *dst, std::int32_t len, IIRState32f *state) {
    return Filter(src, dst, len, state);
}

PrimitiveStatus ippsIIR_32f_I(float *srcDst, std::int32_t len, IIRState32f *state) {
    return Filter(srcDst, srcDst, len, state);
}

#include "primitives/complex/ComplexVector.h"

#include "primitives/core/ElementWise.h"

#include "primitives/core/ScalarMath.h"

#include <cmath>

using namespace primitives;

namespace {

constexpr std::int32_t kClipAbove = 4;
constexpr double kSmallestNormal = 2.2250738585072014e-308;

// Magnitude clip keeping the phase; inPlace says how a zero element clipped below is lifted:
// the out-of-place form writes (level, 0), the in-place form sets only re.
PrimitiveStatus Clip(const TOWRealComplex *src, TOWRealComplex *dst, std::int32_t len, double level,
                     std::int32_t relation, bool inPlace) {
    if (const PrimitiveStatus status = CheckVectorArgs(len, src, dst); status != kPrimOk) {
        return status;
    }
    if (!(level >= 0.0)) {
        return kPrimThresholdNegative;
    }
    const double limit = level * level;
    const bool above = relation == kClipAbove;
    MapElements(src, dst, len, [=](TOWRealComplex x) {
        const double power = x.Real * x.Real + x.Imaginary * x.Imaginary;
        if (above ? !(power > limit) : !(power < limit)) {
            return x;
        }
        if (power == 0.0) {
            return TOWRealComplex{level, inPlace ? x.Imaginary : 0.0};
        }
        const double scale = PrimSqrt(limit / power);
        return TOWRealComplex{x.Real * scale, x.Imaginary * scale};
    });
    return kPrimOk;
}

} // namespace

PrimitiveStatus ippsThreshold_64fc(const TOWRealComplex *src, TOWRealComplex *dst, std::int32_t len,
                                   double level, std::int32_t relation) {
    return Clip(src, dst, len, level, relation, false);
}

PrimitiveStatus ippsThreshold_64fc_I(TOWRealComplex *srcDst, std::int32_t len, double level,
                                     std::int32_t relation) {
    return Clip(srcDst, srcDst, len, level, relation, true);
}

PrimitiveStatus ippsNormalize_64fc(const TOWRealComplex *src, TOWRealComplex *dst, std::int32_t len,
                                   TOWRealComplex offset, double divisor) {
    if (const PrimitiveStatus status = CheckVectorArgs(len, src, dst); status != kPrimOk) {
        return status;
    }
    // Written as a negation so that a NaN divisor is refused too.
    if (!(std::fabs(divisor) >= kSmallestNormal)) {
        return kPrimDivByZeroErr;
    }
    const double r = 1.0 / divisor;
    MapElements(src, dst, len, [=](TOWRealComplex x) {
        return TOWRealComplex{(x.Real - offset.Real) * r, (x.Imaginary - offset.Imaginary) * r};
    });
    return kPrimOk;
}

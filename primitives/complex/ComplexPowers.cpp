#include "primitives/complex/ComplexVector.h"

#include "primitives/core/ElementWise.h"

#include "primitives/core/ScalarMath.h"

using namespace primitives;

namespace {

TOWRealComplex Square(TOWRealComplex x) {
    return {(x.Real - x.Imaginary) * (x.Real + x.Imaginary), 2.0 * x.Real * x.Imaginary};
}

// Principal root from the halves e, f; a NaN real part takes the first branch and stays NaN.
TOWRealComplex SquareRoot(TOWRealComplex x) {
    const double e = 0.5 * x.Real;
    const double f = 0.5 * x.Imaginary;
    const double g = e * e + f * f;
    if (e < 0.0) {
        double m = PrimSqrt(PrimSqrt(g) - e);
        if (f < 0.0) {
            m = -m;
        }
        return {f / m, m};
    }
    if (e == 0.0) {
        if (f < 0.0) {
            const double root = PrimSqrt(-f);
            return {root, -root};
        }
        const double root = PrimSqrt(f);
        return {root, root};
    }
    const double m = PrimSqrt(e + PrimSqrt(g));
    return {m, f / m};
}

} // namespace

PrimitiveStatus ippsSqr_64fc(const TOWRealComplex *src, TOWRealComplex *dst, std::int32_t len) {
    return MapChecked(src, dst, len, Square);
}

PrimitiveStatus ippsSqr_64fc_I(TOWRealComplex *srcDst, std::int32_t len) {
    return ippsSqr_64fc(srcDst, srcDst, len);
}

PrimitiveStatus ippsSqrt_64fc(const TOWRealComplex *src, TOWRealComplex *dst, std::int32_t len) {
    return MapChecked(src, dst, len, SquareRoot);
}

PrimitiveStatus ippsSqrt_64fc_I(TOWRealComplex *srcDst, std::int32_t len) {
    return ippsSqrt_64fc(srcDst, srcDst, len);
}

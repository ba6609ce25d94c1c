#include "primitives/complex/ComplexVector.h"

#include "primitives/core/ElementWise.h"
#include "primitives/core/ScalarMath.h"

using namespace primitives;

namespace {

double Power(TOWRealComplex x) {
    return x.Real * x.Real + x.Imaginary * x.Imaginary;
}

} // namespace

PrimitiveStatus ippsPowerSpectr_64fc(const TOWRealComplex *src, double *dst, std::int32_t len) {
    return MapChecked(src, dst, len, Power);
}

// No hypot: the plain square root of the power, which overflows for parts near 1e154.
PrimitiveStatus ippsMagnitude_64fc(const TOWRealComplex *src, double *dst, std::int32_t len) {
    return MapChecked(src, dst, len, [](TOWRealComplex x) { return PrimSqrt(Power(x)); });
}

PrimitiveStatus ippsPhase_64fc(const TOWRealComplex *src, double *dst, std::int32_t len) {
    return MapChecked(src, dst, len,
                      [](TOWRealComplex x) { return PrimAtan2(x.Imaginary, x.Real); });
}

#include "primitives/complex/ComplexVector.h"

#include "primitives/core/ElementWise.h"

#include "primitives/core/ScalarMath.h"

namespace {

double Power(TOWRealComplex x) {
    return x.Real * x.Real + x.Imaginary * x.Imaginary;
}

// dst[i] = op(src[i]) after the checks, for the routines with a real output.
template <typename Op>
PrimitiveStatus MapToReal(const TOWRealComplex *src, double *dst, std::int32_t len, Op op) {
    const PrimitiveStatus status = CheckVectorArgs(len, src, dst);
    if (status == kPrimOk) {
        MapElements(src, dst, len, op);
    }
    return status;
}

} // namespace

PrimitiveStatus ippsPowerSpectr_64fc(const TOWRealComplex *src, double *dst, std::int32_t len) {
    return MapToReal(src, dst, len, Power);
}

// No hypot: the plain square root of the power, which overflows for parts near 1e154.
PrimitiveStatus ippsMagnitude_64fc(const TOWRealComplex *src, double *dst, std::int32_t len) {
    return MapToReal(src, dst, len, [](TOWRealComplex x) { return PrimSqrt(Power(x)); });
}

PrimitiveStatus ippsPhase_64fc(const TOWRealComplex *src, double *dst, std::int32_t len) {
    return MapToReal(src, dst, len,
                     [](TOWRealComplex x) { return PrimAtan2(x.Imaginary, x.Real); });
}

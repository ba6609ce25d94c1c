#include "primitives/complex/ComplexVector.h"

#include "primitives/core/ElementWise.h"
#include "primitives/memory/ElementCopy.h"

using namespace primitives;

namespace {

TOWRealComplex Conjugate(TOWRealComplex x) {
    return {x.Real, -x.Imaginary};
}

} // namespace

PrimitiveStatus ippsConjCcs_64fc_I(TOWRealComplex *srcDst, std::int32_t len) {
    if (const PrimitiveStatus status = CheckVectorArgs(len, srcDst); status != kPrimOk) {
        return status;
    }
    for (std::int32_t k = 1; k <= (len - 1) / 2; ++k) {
        srcDst[len - k] = Conjugate(srcDst[k]);
    }
    return kPrimOk;
}

namespace primitives {

PrimitiveStatus CopyComplexVector(const TOWRealComplex *src, TOWRealComplex *dst,
                                  std::int32_t len) {
    return CopyElements(src, dst, len);
}

PrimitiveStatus ConjugateComplexVector(const TOWRealComplex *src, TOWRealComplex *dst,
                                       std::int32_t len) {
    return MapChecked(src, dst, len, Conjugate);
}

PrimitiveStatus ConjugateComplexVectorInPlace(TOWRealComplex *srcDst, std::int32_t len) {
    return MapChecked(srcDst, srcDst, len, Conjugate);
}

} // namespace primitives

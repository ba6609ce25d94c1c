#include "primitives/convert/Convert.h"

#include "primitives/core/ElementWise.h"

using namespace primitives;

namespace {

// Joins the parts; a null part counts as zeros. Checks the destination, the length, then that
// at least one part is given.
template <typename Real, typename Complex>
PrimitiveStatus Join(const Real *re, const Real *im, Complex *dst, std::int32_t len) {
    PrimitiveStatus status = CheckVectorArgs(len, dst);
    if (status == kPrimOk && re == nullptr && im == nullptr) {
        status = kPrimNullPtr;
    }
    if (status == kPrimOk) {
        for (std::int32_t i = 0; i < len; ++i) {
            dst[i] = Complex{re != nullptr ? re[i] : Real{0}, im != nullptr ? im[i] : Real{0}};
        }
    }
    return status;
}

} // namespace

PrimitiveStatus ippsRealToCplx_64f(const double *re, const double *im, TOWRealComplex *dst,
                                   std::int32_t len) {
    return Join(re, im, dst, len);
}

PrimitiveStatus ippsRealToCplx_32f(const float *re, const float *im, FloatComplex *dst,
                                   std::int32_t len) {
    return Join(re, im, dst, len);
}

PrimitiveStatus ippsReal_64fc(const TOWRealComplex *src, double *dst, std::int32_t len) {
    return MapChecked(src, dst, len, [](const TOWRealComplex &x) { return x.Real; });
}

PrimitiveStatus ippsImag_64fc(const TOWRealComplex *src, double *dst, std::int32_t len) {
    return MapChecked(src, dst, len, [](const TOWRealComplex &x) { return x.Imaginary; });
}

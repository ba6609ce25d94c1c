#include "primitives/complex/ComplexVector.h"

#include "primitives/core/ElementWise.h"

#include <bit>

using namespace primitives;

namespace {

const double kDivisionNaN = std::bit_cast<double>(std::uint64_t{0xFFF8000000000000});

// x * c = (c.re x.re - c.im x.im, c.im x.re + c.re x.im).
TOWRealComplex Times(TOWRealComplex x, TOWRealComplex c) {
    return {c.Real * x.Real - c.Imaginary * x.Imaginary,
            c.Imaginary * x.Real + c.Real * x.Imaginary};
}

} // namespace

PrimitiveStatus ippsMul_64fc_I(const TOWRealComplex *src, TOWRealComplex *srcDst,
                               std::int32_t len) {
    return ZipChecked(srcDst, src, srcDst, len, Times);
}

PrimitiveStatus ippsDiv_64fc_I(const TOWRealComplex *src, TOWRealComplex *srcDst,
                               std::int32_t len) {
    bool dividedByZero = false;
    const PrimitiveStatus status =
        ZipChecked(src, srcDst, srcDst, len, [&dividedByZero](TOWRealComplex s, TOWRealComplex x) {
            const double d = s.Real * s.Real + s.Imaginary * s.Imaginary;
            if (d == 0.0) {
                dividedByZero = true;
                return TOWRealComplex{kDivisionNaN, kDivisionNaN};
            }
            const double r = 1.0 / d;
            return TOWRealComplex{r * (s.Real * x.Real + s.Imaginary * x.Imaginary),
                                  r * (s.Real * x.Imaginary - s.Imaginary * x.Real)};
        });
    return status == kPrimOk && dividedByZero ? kPrimDivByZero : status;
}

PrimitiveStatus ippsMulC_64fc(const TOWRealComplex *src, TOWRealComplex val, TOWRealComplex *dst,
                              std::int32_t len) {
    return MapChecked(src, dst, len, [val](TOWRealComplex x) { return Times(x, val); });
}

PrimitiveStatus ippsMulC_64fc_I(TOWRealComplex val, TOWRealComplex *srcDst, std::int32_t len) {
    return ippsMulC_64fc(srcDst, val, srcDst, len);
}

PrimitiveStatus ippsDivC_64fc(const TOWRealComplex *src, TOWRealComplex val, TOWRealComplex *dst,
                              std::int32_t len) {
    if (const PrimitiveStatus status = CheckVectorArgs(len, src, dst); status != kPrimOk) {
        return status;
    }
    const double e = val.Real * val.Real + val.Imaginary * val.Imaginary;
    if (e == 0.0) {
        return kPrimDivByZeroErr;
    }
    const double r = 1.0 / e;
    return ippsMulC_64fc(src, TOWRealComplex{val.Real * r, -val.Imaginary * r}, dst, len);
}

PrimitiveStatus ippsDivC_64fc_I(TOWRealComplex val, TOWRealComplex *srcDst, std::int32_t len) {
    return ippsDivC_64fc(srcDst, val, srcDst, len);
}

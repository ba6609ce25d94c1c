#include "primitives/complex/ComplexVector.h"

#include "primitives/core/ElementWise.h"

using namespace primitives;

namespace {

TOWRealComplex Plus(TOWRealComplex x, TOWRealComplex y) {
    return {x.Real + y.Real, x.Imaginary + y.Imaginary};
}

TOWRealComplex Minus(TOWRealComplex x, TOWRealComplex y) {
    return {x.Real - y.Real, x.Imaginary - y.Imaginary};
}

} // namespace

// The vector sums test the length before the pointers, as the real routines over 2N doubles they
// stand for do.
PrimitiveStatus ippsAdd_64fc(const TOWRealComplex *src1, const TOWRealComplex *src2,
                             TOWRealComplex *dst, std::int32_t len) {
    if (len < 1) {
        return kPrimSizeErr;
    }
    return ZipChecked(src1, src2, dst, len, Plus);
}

PrimitiveStatus ippsAdd_64fc_I(const TOWRealComplex *src, TOWRealComplex *srcDst,
                               std::int32_t len) {
    if (len < 1) {
        return kPrimSizeErr;
    }
    return ZipChecked(src, srcDst, srcDst, len, Plus);
}

PrimitiveStatus ippsSub_64fc_I(const TOWRealComplex *src, TOWRealComplex *srcDst,
                               std::int32_t len) {
    if (len < 1) {
        return kPrimSizeErr;
    }
    return ZipChecked(srcDst, src, srcDst, len, Minus);
}

PrimitiveStatus ippsAddC_64fc(const TOWRealComplex *src, TOWRealComplex val, TOWRealComplex *dst,
                              std::int32_t len) {
    return MapChecked(src, dst, len, [val](TOWRealComplex x) { return Plus(x, val); });
}

PrimitiveStatus ippsAddC_64fc_I(TOWRealComplex val, TOWRealComplex *srcDst, std::int32_t len) {
    return ippsAddC_64fc(srcDst, val, srcDst, len);
}

PrimitiveStatus ippsSubC_64fc(const TOWRealComplex *src, TOWRealComplex val, TOWRealComplex *dst,
                              std::int32_t len) {
    return MapChecked(src, dst, len, [val](TOWRealComplex x) { return Minus(x, val); });
}

PrimitiveStatus ippsSubC_64fc_I(TOWRealComplex val, TOWRealComplex *srcDst, std::int32_t len) {
    return ippsSubC_64fc(srcDst, val, srcDst, len);
}

PrimitiveStatus ippsSubCRev_64fc(const TOWRealComplex *src, TOWRealComplex val, TOWRealComplex *dst,
                                 std::int32_t len) {
    return MapChecked(src, dst, len, [val](TOWRealComplex x) { return Minus(val, x); });
}

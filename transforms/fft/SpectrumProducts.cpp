#include "transforms/FFT.h"

namespace {

/// Runs the lone real values and the complex pairs of a Pack or Perm product.
template <typename Pair>
PrimitiveStatus Product(const double *src, double *srcDst, std::int32_t len, std::int32_t loneAt,
                        std::int32_t pairsFrom, Pair pair) {
    if (src == nullptr || srcDst == nullptr)
        return kPrimNullPtr;
    if (len <= 0)
        return kPrimSizeErr;
    srcDst[0] *= src[0];
    const bool even = len % 2 == 0;
    if (even)
        srcDst[loneAt] *= src[loneAt];
    const std::int32_t pairs = (len - 1) / 2;
    for (std::int32_t p = 0, i = even ? pairsFrom : 1; p < pairs; ++p, i += 2)
        pair(srcDst[i], srcDst[i + 1], src[i], src[i + 1]);
    return kPrimOk;
}

} // namespace

PrimitiveStatus MultiplyPerm(const double *src, double *srcDst, std::int32_t len) {
    return Product(src, srcDst, len, 1, 2, [](double &a, double &b, double c, double d) {
        const double re = c * a - d * b, im = c * b + d * a;
        a = re;
        b = im;
    });
}

PrimitiveStatus MultiplyPackConjugate(const double *src, double *srcDst, std::int32_t len) {
    return Product(src, srcDst, len, len - 1, 1, [](double &a, double &b, double c, double d) {
        const double re = c * a + d * b, im = d * a - c * b;
        a = re;
        b = im;
    });
}

#include "primitives/explog/ExpLog.h"

#include "primitives/core/Checks.h"
#include "primitives/core/ScalarMath.h"

#include <bit>
#include <cmath>
#include <limits>

using namespace primitives;

namespace {

// The quiet NaN the library writes for a negative argument.
const double kNegativeNaN = std::bit_cast<double>(std::uint64_t{0xFFF8000000000000});

PrimitiveStatus LnVector(const double *src, double *dst, std::int32_t len) {
    if (const PrimitiveStatus status = CheckVectorArgs(len, src, dst); status != kPrimOk) {
        return status;
    }
    PrimitiveStatus status = kPrimOk;
    for (std::int32_t i = 0; i < len; ++i) {
        const double x = src[i];
        // The sign bit decides first, so -0.0, -inf and NaNs with the sign set count as negative.
        if (std::signbit(x)) {
            dst[i] = kNegativeNaN;
            if (status == kPrimOk) {
                status = kPrimLnNegative;
            }
        } else if (x == 0.0) {
            dst[i] = -std::numeric_limits<double>::infinity();
            if (status == kPrimOk) {
                status = kPrimLnZero;
            }
        } else {
            dst[i] = PrimLog(x);
        }
    }
    return status;
}

} // namespace

PrimitiveStatus ippsLn_64f(const double *src, double *dst, std::int32_t len) {
    return LnVector(src, dst, len);
}

PrimitiveStatus ippsLn_64f_I(double *srcDst, std::int32_t len) {
    return LnVector(srcDst, srcDst, len);
}

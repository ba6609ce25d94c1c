#include "primitives/explog/ExpLog.h"

#include "primitives/core/Checks.h"
#include "primitives/core/ScalarMath.h"

#include <bit>
#include <cmath>
#include <limits>

using namespace primitives;

namespace {

constexpr double kInvLn2 = 1.4426950408889634;
constexpr double kLn2Hi = 0.6931471803691238;
constexpr double kLn2Lo = 1.9082149292705877e-10;
constexpr double kP1 = 0.16666666666666602;
constexpr double kP2 = -0.0027777777777015593;
constexpr double kP3 = 6.613756321437934e-05;
constexpr double kP4 = -1.6533902205465252e-06;
constexpr double kP5 = 4.1381367970572385e-08;
constexpr double kRoundingShift = 0x1p52;
// High words of |x|: from here on an element is settled without the polynomial (708.396),
// and a positive one from here on overflows (709.782).
constexpr std::uint32_t kSettleWord = 0x4086232B;
constexpr std::uint32_t kOverflowWord = 0x40862E42;
constexpr int kLanes = 4;

std::uint32_t MagnitudeHighWord(double x) {
    return static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(x) >> 32) & 0x7FFFFFFFu;
}

// Settles an element whose result needs no polynomial; false when it must be computed.
bool SettleSpecial(double x, double &result) {
    const std::uint32_t word = MagnitudeHighWord(x);
    if (word < kSettleWord) {
        return false;
    }
    if (std::isnan(x)) {
        result = x + x;
    } else if (std::signbit(x)) {
        result = 0.0;
    } else if (word < kOverflowWord) {
        return false;
    } else {
        result = std::numeric_limits<double>::infinity();
    }
    return true;
}

// e^x for four elements in range; the four divisions share one reciprocal.
void ExpFour(const double (&x)[kLanes], double (&y)[kLanes]) {
    double k[kLanes], hi[kLanes], lo[kLanes], r[kLanes], c[kLanes], d[kLanes];
    for (int j = 0; j < kLanes; ++j) {
        const double shift = std::copysign(kRoundingShift, x[j]);
        k[j] = (x[j] * kInvLn2 + shift) - shift;
        hi[j] = x[j] - k[j] * kLn2Hi;
        lo[j] = k[j] * kLn2Lo;
        r[j] = hi[j] - lo[j];
        const double rr = r[j] * r[j];
        c[j] = r[j] - rr * (kP1 + rr * (kP2 + rr * (kP3 + rr * (kP4 + rr * kP5))));
        d[j] = 2.0 - c[j];
    }
    const double d01 = d[0] * d[1];
    const double d23 = d[2] * d[3];
    const double shared = 1.0 / (d01 * d23);
    const double inverse[kLanes] = {shared * d[1] * d23, shared * d[0] * d23, shared * d01 * d[3],
                                    shared * d01 * d[2]};
    for (int j = 0; j < kLanes; ++j) {
        const double m = ((1.0 + hi[j]) - lo[j]) + r[j] * c[j] * inverse[j];
        // k stays within -1022..1024 for elements in range, so the sum is a normal number.
        const std::uint64_t exponentStep =
            static_cast<std::uint64_t>(static_cast<std::int64_t>(k[j])) << 52;
        y[j] = std::bit_cast<double>(std::bit_cast<std::uint64_t>(m) + exponentStep);
    }
}

PrimitiveStatus ExpVector(const double *src, double *dst, std::int32_t len) {
    if (const PrimitiveStatus status = CheckVectorArgs(len, src, dst); status != kPrimOk) {
        return status;
    }
    if (len < kLanes) {
        for (std::int32_t i = 0; i < len; ++i) {
            dst[i] = PrimExp(src[i]);
        }
        return kPrimOk;
    }
    // Backward scan: every element at or after i has been read before anything is written
    // there, so the in-place form works on the same code.
    double pending[kLanes];
    std::int32_t pendingAt[kLanes];
    int gathered = 0;
    for (std::int32_t i = len - 1; i >= 0; --i) {
        const double x = src[i];
        if (SettleSpecial(x, dst[i])) {
            continue;
        }
        pending[gathered] = x;
        pendingAt[gathered] = i;
        if (++gathered == kLanes) {
            double y[kLanes];
            ExpFour(pending, y);
            for (int j = 0; j < kLanes; ++j) {
                dst[pendingAt[j]] = y[j];
            }
            gathered = 0;
        }
    }
    for (int j = 0; j < gathered; ++j) {
        dst[pendingAt[j]] = PrimExp(pending[j]);
    }
    return kPrimOk;
}

} // namespace

PrimitiveStatus ippsExp_64f(const double *src, double *dst, std::int32_t len) {
    return ExpVector(src, dst, len);
}

PrimitiveStatus ippsExp_64f_I(double *srcDst, std::int32_t len) {
    return ExpVector(srcDst, srcDst, len);
}

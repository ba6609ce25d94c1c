#include "primitives/core/ScalarMath.h"

#include <cmath>

namespace primitives {

namespace {

// The whole number passes through a signed 32-bit integer: saturate instead of converting an
// out-of-range or NaN value, which C++ leaves undefined. An integer has no negative zero.
double throughInt32(double whole) {
    constexpr double kMin = -2147483648.0;
    constexpr double kMax = 2147483647.0;
    if (!(whole >= kMin))
        return kMin;
    return whole > kMax ? kMax : whole + 0.0;
}

} // namespace

double PrimFloor(double x) {
    return throughInt32(std::floor(x));
}

double PrimCeil(double x) {
    return throughInt32(std::ceil(x));
}

double PrimSin(double x) {
    return static_cast<double>(std::sin(static_cast<long double>(x)));
}

double PrimCos(double x) {
    return static_cast<double>(std::cos(static_cast<long double>(x)));
}

double PrimExp(double x) {
    return static_cast<double>(std::exp(static_cast<long double>(x)));
}

double PrimLog(double x) {
    return static_cast<double>(std::log(static_cast<long double>(x)));
}

double PrimAtan2(double y, double x) {
    return static_cast<double>(
        std::atan2(static_cast<long double>(y), static_cast<long double>(x)));
}

} // namespace primitives

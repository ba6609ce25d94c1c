#pragma once

// Scalar maths of the primitives: floor, ceiling, sine, cosine, square root, exponential,
// logarithm.

#include <cmath>

namespace primitives {

/// Largest whole number not above x, within the signed 32-bit range (saturated; NaN gives the
/// range's minimum).
double PrimFloor(double x);

/// Smallest whole number not below x, within the signed 32-bit range (as PrimFloor).
double PrimCeil(double x);

/// Sine of x (radians), computed in extended precision and rounded to double.
double PrimSin(double x);

/// Cosine of x (radians), computed in extended precision and rounded to double.
double PrimCos(double x);

/// Square root of x, correctly rounded; inline so vector loops keep it in their lanes.
inline double PrimSqrt(double x) {
    return std::sqrt(x);
}

/// e to the power x, computed in extended precision and rounded to double.
double PrimExp(double x);

/// Natural logarithm of x, computed in extended precision and rounded to double.
double PrimLog(double x);

/// Angle of the point (x, y), computed in extended precision and rounded to double.
double PrimAtan2(double y, double x);

} // namespace primitives

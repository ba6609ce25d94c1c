// A float as a string of decimal digits and an exponent, rounded the way number texts round.
#pragma once

#include <string>

namespace platform {

/// A finite float as 0.d1d2d3... x 10^Exponent; zero has no digits. Trailing zeros are dropped.
struct TDecimalDigits {
    bool Negative = false;
    std::string Digits;
    int Exponent = 0;

    /// The value rounded to 15 significant digits, as the number texts see it.
    static TDecimalDigits Of(double value);

    /// Rounds half away from zero to `decimals` digits after the point (may be negative, to round
    /// to tens, hundreds...); the result may have no digits left (zero).
    void RoundToDecimals(int decimals);
    /// Rounds half away from zero to `count` significant digits (at least 1).
    void RoundToSignificant(int count);

    /// The digit at a power of ten (0 = units, -1 = tenths): '0' outside the held digits.
    char DigitAt(int power) const;
    bool IsZero() const { return Digits.empty(); }

private:
    void RoundAtLength(int length);
};

} // namespace platform

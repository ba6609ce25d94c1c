#include "platform/rtl/DecimalDigits.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

TDecimalDigits TDecimalDigits::Of(double value) {
    TDecimalDigits d;
    d.Negative = value < 0;
    if (value == 0)
        return d;
    // 15 significant digits hide the binary representation error (2.675 stays 2.675).
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", value < 0 ? -value : value);
    const char *e = buf;
    while (*e != 'e')
        ++e;
    for (const char *p = buf; p < e; ++p)
        if (*p != '.')
            d.Digits += *p;
    d.Exponent = std::atoi(e + 1) + 1;
    d.RoundAtLength(int(d.Digits.size()));
    return d;
}

// Keeps the first `length` digits, rounding half away from zero on the next one.
void TDecimalDigits::RoundAtLength(int length) {
    if (length < 0) {
        Digits.clear();
        return;
    }
    if (size_t(length) < Digits.size()) {
        const bool up = Digits[size_t(length)] >= '5';
        Digits.resize(size_t(length));
        if (up) {
            int i = length - 1;
            for (; i >= 0 && Digits[size_t(i)] == '9'; --i)
                Digits[size_t(i)] = '0';
            if (i >= 0) {
                ++Digits[size_t(i)];
            } else {
                Digits.insert(Digits.begin(), '1');
                ++Exponent;
            }
        }
    }
    while (!Digits.empty() && Digits.back() == '0')
        Digits.pop_back();
}

void TDecimalDigits::RoundToDecimals(int decimals) {
    RoundAtLength(Exponent + decimals);
}

void TDecimalDigits::RoundToSignificant(int count) {
    RoundAtLength(count < 1 ? 1 : count);
}

char TDecimalDigits::DigitAt(int power) const {
    const int index = Exponent - 1 - power;
    return index >= 0 && size_t(index) < Digits.size() ? Digits[size_t(index)] : '0';
}

} // namespace platform

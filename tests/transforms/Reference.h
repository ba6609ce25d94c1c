#pragma once

// Shared helpers of the transform tests: a direct DFT in long double, norms and random data.

#include <cmath>
#include <complex>
#include <cstdint>
#include <random>
#include <vector>

namespace reference {

using Cx = std::complex<long double>;

/// Direct DFT (sign -1 forward, +1 inverse), unscaled.
inline std::vector<Cx> Dft(const std::vector<Cx> &x, int sign) {
    const std::size_t N = x.size();
    const long double pi = 3.141592653589793238462643383279502884L;
    std::vector<Cx> roots(N);
    for (std::size_t i = 0; i < N; ++i) {
        const long double angle = sign * 2 * pi * static_cast<long double>(i) / N;
        roots[i] = Cx(std::cos(angle), std::sin(angle));
    }
    std::vector<Cx> y(N);
    for (std::size_t k = 0; k < N; ++k) {
        Cx sum = 0;
        for (std::size_t n = 0; n < N; ++n)
            sum += x[n] * roots[(k * n) % N];
        y[k] = sum;
    }
    return y;
}

/// Euclidean norm of a vector of doubles (or floats).
template <typename T> double Norm(const std::vector<T> &x) {
    long double s = 0;
    for (T v : x)
        s += static_cast<long double>(v) * v;
    return static_cast<double>(std::sqrt(s));
}

/// Small integers in [-8, 8], exact in every sum the tests form.
inline std::vector<double> RandomIntegers(std::size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> dist(-8, 8);
    std::vector<double> x(n);
    for (auto &v : x)
        v = dist(gen);
    return x;
}

/// Largest absolute difference.
template <typename A, typename B> double MaxDiff(const A &a, const B &b) {
    double m = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        m = std::max(m, static_cast<double>(std::abs(static_cast<long double>(a[i]) -
                                                     static_cast<long double>(b[i]))));
    return m;
}

} // namespace reference

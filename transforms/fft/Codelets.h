#pragma once

// Straight-line transforms of 1, 2, 4 and 8 points. A scaled member multiplies the results of
// its first stage by the factor; every member reads all inputs before it writes, so source and
// destination may be the same array.

#include <cstdint>

namespace fft {

/// Applies the factor only in the scaled members.
template <bool Scaled, typename T> inline T Sc(T v, T factor) {
    return Scaled ? v * factor : v;
}

/// Complex codelets on interleaved values.
template <typename T> struct ComplexCodelets {
    template <bool Scaled> static void Copy(const T *x, T *y, T f) {
        y[0] = Sc<Scaled>(x[0], f);
        y[1] = Sc<Scaled>(x[1], f);
    }

    template <bool Scaled> static void Two(const T *x, T *y, T f) {
        const T ar = x[0], ai = x[1], br = x[2], bi = x[3];
        y[0] = Sc<Scaled>(ar + br, f);
        y[1] = Sc<Scaled>(ai + bi, f);
        y[2] = Sc<Scaled>(ar - br, f);
        y[3] = Sc<Scaled>(ai - bi, f);
    }

    template <bool Inverse, bool Scaled> static void Four(const T *x, T *y, T f) {
        const T s0r = Sc<Scaled>(x[0] + x[4], f), s0i = Sc<Scaled>(x[1] + x[5], f);
        const T d0r = Sc<Scaled>(x[0] - x[4], f), d0i = Sc<Scaled>(x[1] - x[5], f);
        const T s1r = Sc<Scaled>(x[2] + x[6], f), s1i = Sc<Scaled>(x[3] + x[7], f);
        const T d1r = Sc<Scaled>(x[2] - x[6], f), d1i = Sc<Scaled>(x[3] - x[7], f);
        const T ur = Inverse ? -d1i : d1i, ui = Inverse ? d1r : -d1r; // -i * (b - d), or +i
        y[0] = s0r + s1r;
        y[1] = s0i + s1i;
        y[4] = s0r - s1r;
        y[5] = s0i - s1i;
        y[2] = d0r + ur;
        y[3] = d0i + ui;
        y[6] = d0r - ur;
        y[7] = d0i - ui;
    }

    template <bool Inverse, bool Scaled> static void Eight(const T *x, T *y, T f) {
        const T h = T(0.7071067811865476);
        T a[8], b[8];
        for (int n = 0; n < 4; ++n) {
            a[2 * n] = Sc<Scaled>(x[2 * n] + x[2 * n + 8], f);
            a[2 * n + 1] = Sc<Scaled>(x[2 * n + 1] + x[2 * n + 9], f);
            b[2 * n] = Sc<Scaled>(x[2 * n] - x[2 * n + 8], f);
            b[2 * n + 1] = Sc<Scaled>(x[2 * n + 1] - x[2 * n + 9], f);
        }
        // b1 * w, b2 * (-i), b3 * w^3 with w = e^(-i*pi/4); conjugated for the inverse
        const T sg = Inverse ? T(-1) : T(1);
        const T w1r = (b[2] + sg * b[3]) * h, w1i = (b[3] - sg * b[2]) * h;
        const T w2r = sg * b[5], w2i = -sg * b[4];
        const T w3r = (sg * b[7] - b[6]) * h, w3i = -(sg * b[6] + b[7]) * h;
        const T c0r = a[0] + a[4], c0i = a[1] + a[5], c2r = a[0] - a[4], c2i = a[1] - a[5];
        const T c1r = a[2] + a[6], c1i = a[3] + a[7], c3r = a[2] - a[6], c3i = a[3] - a[7];
        const T d0r = b[0] + w2r, d0i = b[1] + w2i, d2r = b[0] - w2r, d2i = b[1] - w2i;
        const T d1r = w1r + w3r, d1i = w1i + w3i, d3r = w1r - w3r, d3i = w1i - w3i;
        // -i * v = (v.im, -v.re); +i for the inverse
        y[0] = c0r + c1r;
        y[1] = c0i + c1i;
        y[8] = c0r - c1r;
        y[9] = c0i - c1i;
        y[4] = c2r + sg * c3i;
        y[5] = c2i - sg * c3r;
        y[12] = c2r - sg * c3i;
        y[13] = c2i + sg * c3r;
        y[2] = d0r + d1r;
        y[3] = d0i + d1i;
        y[10] = d0r - d1r;
        y[11] = d0i - d1i;
        y[6] = d2r + sg * d3i;
        y[7] = d2i - sg * d3r;
        y[14] = d2r - sg * d3i;
        y[15] = d2i + sg * d3r;
    }

    using Fn = void (*)(const T *, T *, T);
    /// Selection table by order 0..3 for one direction, plain or scaled.
    template <bool Inverse, bool Scaled>
    static constexpr Fn kTable[4] = {Copy<Scaled>, Two<Scaled>, Four<Inverse, Scaled>,
                                     Eight<Inverse, Scaled>};
};

/// Real codelets; results and inputs in the Perm arrangement.
template <typename T> struct RealCodelets {
    template <bool Scaled> static void Copy(const T *x, T *y, T f) { y[0] = Sc<Scaled>(x[0], f); }

    template <bool Scaled> static void Two(const T *x, T *y, T f) {
        const T a = x[0], b = x[1];
        y[0] = Sc<Scaled>(a + b, f);
        y[1] = Sc<Scaled>(a - b, f);
    }

    template <bool Scaled> static void ForwardFour(const T *x, T *y, T f) {
        const T s0 = Sc<Scaled>(x[0] + x[2], f), s1 = Sc<Scaled>(x[1] + x[3], f);
        const T r1 = Sc<Scaled>(x[0] - x[2], f), i1 = Sc<Scaled>(x[3] - x[1], f);
        y[0] = s0 + s1;
        y[1] = s0 - s1;
        y[2] = r1;
        y[3] = i1;
    }

    template <bool Scaled> static void InverseFour(const T *x, T *y, T f) {
        const T s = Sc<Scaled>(x[0] + x[1], f), d = Sc<Scaled>(x[0] - x[1], f);
        const T r = Sc<Scaled>(T(2) * x[2], f), i = Sc<Scaled>(T(2) * x[3], f);
        y[0] = s + r;
        y[2] = s - r;
        y[1] = d - i;
        y[3] = d + i;
    }

    template <bool Scaled> static void ForwardEight(const T *x, T *y, T f) {
        const T h = T(0.7071067811865476);
        T a[4], b[4];
        for (int n = 0; n < 4; ++n) {
            a[n] = Sc<Scaled>(x[n] + x[n + 4], f);
            b[n] = Sc<Scaled>(x[n] - x[n + 4], f);
        }
        const T c0 = a[0] + a[2], c1 = a[1] + a[3], c2 = a[0] - a[2], c3 = a[1] - a[3];
        const T t1 = (b[1] - b[3]) * h, t2 = (b[1] + b[3]) * h;
        y[0] = c0 + c1;
        y[1] = c0 - c1;
        y[2] = b[0] + t1;
        y[3] = -b[2] - t2;
        y[4] = c2;
        y[5] = -c3;
        y[6] = b[0] - t1;
        y[7] = b[2] - t2;
    }

    template <bool Scaled> static void InverseEight(const T *x, T *y, T f) {
        const T r2 = T(1.4142135623730951);
        const T A = Sc<Scaled>(x[0] + x[1], f), B = Sc<Scaled>(x[0] - x[1], f);
        const T P = Sc<Scaled>(x[2] + x[6], f), Vv = Sc<Scaled>(x[7] - x[3], f);
        const T q = Sc<Scaled>(x[2] - x[6], f), u = Sc<Scaled>(x[3] + x[7], f);
        const T R2 = Sc<Scaled>(x[4], f), I2 = Sc<Scaled>(x[5], f);
        const T g1 = q * r2, g2 = u * r2;
        const T e0 = A + T(2) * R2, e2 = A - T(2) * R2, p2 = T(2) * P, v2 = T(2) * Vv;
        const T o1 = B - T(2) * I2, o3 = B + T(2) * I2;
        y[0] = e0 + p2;
        y[4] = e0 - p2;
        y[2] = e2 + v2;
        y[6] = e2 - v2;
        y[1] = o1 + (g1 - g2);
        y[5] = o1 - (g1 - g2);
        y[3] = o3 - (g1 + g2);
        y[7] = o3 + (g1 + g2);
    }

    using Fn = void (*)(const T *, T *, T);
    template <bool Scaled>
    static constexpr Fn kForward[4] = {Copy<Scaled>, Two<Scaled>, ForwardFour<Scaled>,
                                       ForwardEight<Scaled>};
    template <bool Scaled>
    static constexpr Fn kInverse[4] = {Copy<Scaled>, Two<Scaled>, InverseFour<Scaled>,
                                       InverseEight<Scaled>};
};

/// Picks the plain or the scaled member of a selection table pair and runs it.
template <typename Fn, typename T>
inline void RunCodelet(const Fn (&plain)[4], const Fn (&scaled)[4], int order, bool scale, T factor,
                       const T *src, T *dst) {
    (scale ? scaled : plain)[order](src, dst, factor);
}

} // namespace fft

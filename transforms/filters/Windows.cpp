#include "transforms/Windows.h"

#include "primitives/core/ScalarMath.h"
#include "primitives/explog/ExpLog.h"
#include "primitives/real/Real.h"

#include <cmath>
#include <cstdlib>

namespace {

/// A real or complex vector: w applied to both parts of a complex element.
template <typename E> struct Elements;
template <> struct Elements<double> {
    static void Scale(const double *s, double *d, std::int64_t i, double w) { d[i] = s[i] * w; }
    static void Set(double *d, std::int64_t i, double v) { d[i] = v; }
    static void Copy(const double *s, double *d, std::int64_t i) { d[i] = s[i]; }
};
template <> struct Elements<TOWRealComplex> {
    static void Scale(const TOWRealComplex *s, TOWRealComplex *d, std::int64_t i, double w) {
        d[i] = {s[i].Real * w, s[i].Imaginary * w};
    }
    static void Set(TOWRealComplex *d, std::int64_t i, double v) { d[i] = {v, v}; }
    static void Copy(const TOWRealComplex *s, TOWRealComplex *d, std::int64_t i) { d[i] = s[i]; }
};

/// Walks the pairs (n, N-1-n) inward, weight(n) applied to both; an odd middle is copied.
template <typename E, typename Weight>
void ApplySymmetric(const E *src, E *dst, std::int64_t N, Weight weight) {
    for (std::int64_t n = 0; n < N / 2; ++n) {
        const double w = weight(n);
        Elements<E>::Scale(src, dst, n, w);
        Elements<E>::Scale(src, dst, N - 1 - n, w);
    }
    if (N % 2 == 1)
        Elements<E>::Copy(src, dst, N / 2);
}

/// Length 3 of Bartlett and Blackman: ends set to 0, middle kept.
template <typename E> void ZeroEnds(const E *src, E *dst) {
    Elements<E>::Set(dst, 0, 0.0);
    Elements<E>::Set(dst, 2, 0.0);
    Elements<E>::Copy(src, dst, 1);
}

/// cos(2*pi*n/(N-1)) for n = 0, 1, ... by rotation from one cosine and one square root; must be
/// called with n increasing by one.
class CosineSteps {
public:
    explicit CosineSteps(std::int64_t N)
        : c_(primitives::PrimCos(6.283185307179586 / double(N - 1))),
          s_(primitives::PrimSqrt(1.0 - c_ * c_)) {}
    double Next() {
        const double value = cos_;
        const double nc = c_ * cos_ - s_ * sin_, ns = s_ * cos_ + c_ * sin_;
        cos_ = nc;
        sin_ = ns;
        return value;
    }

private:
    double c_, s_, cos_ = 1.0, sin_ = 0.0;
};

template <typename E> PrimitiveStatus Bartlett(const E *src, E *dst, std::int32_t N) {
    if (src == nullptr || dst == nullptr)
        return kPrimNullPtr;
    if (N < 3)
        return kPrimSizeErr;
    if (N == 3) {
        ZeroEnds(src, dst);
        return kPrimOk;
    }
    const double step = 2.0 / double(N - 1);
    double weight = 0.0;
    ApplySymmetric(src, dst, N, [&](std::int64_t) {
        const double w = weight;
        weight += step;
        return w;
    });
    Elements<E>::Set(dst, 0, 0.0);
    Elements<E>::Set(dst, N - 1, 0.0);
    return kPrimOk;
}

/// Hann, Hamming and Blackman: a weight from cos(t) by the rotation recurrence.
template <typename E, typename FromCos>
PrimitiveStatus Cosine(const E *src, E *dst, std::int32_t N, bool zeroEndsAtThree,
                       FromCos fromCos) {
    if (src == nullptr || dst == nullptr)
        return kPrimNullPtr;
    if (N < 3)
        return kPrimSizeErr;
    if (N == 3 && zeroEndsAtThree) {
        ZeroEnds(src, dst);
        return kPrimOk;
    }
    CosineSteps steps(N);
    ApplySymmetric(src, dst, N, [&](std::int64_t) { return fromCos(steps.Next()); });
    return kPrimOk;
}

template <typename E> PrimitiveStatus Hann(const E *src, E *dst, std::int32_t N) {
    return Cosine(src, dst, N, false, [](double c) { return 0.5 - 0.5 * c; });
}

template <typename E> PrimitiveStatus Hamming(const E *src, E *dst, std::int32_t N) {
    return Cosine(src, dst, N, false, [](double c) { return 0.54 - 0.46 * c; });
}

template <typename E> PrimitiveStatus Blackman(const E *src, E *dst, std::int32_t N, double alpha) {
    const double a0 = 0.5 * (1.0 + alpha), a2 = 0.5 * alpha;
    return Cosine(src, dst, N, true,
                  [=](double c) { return a0 - 0.5 * c - a2 * (2.0 * c * c - 1.0); });
}

/// Modified Bessel function I0 by its polynomial approximation.
double BesselI0(double x) {
    static constexpr double p[8] = {0.9999999985, 4.0000001935, 3.9999959541, 1.777809969,
                                    0.4443189384, 0.0713758187, 0.0075942968, 0.0008267816};
    static constexpr double q[13] = {0.3989422809, 0.0124667783,  0.0017623668, 0.00026,
                                     0.0022585672, -0.0128314822, 0.0495811118, -0.1209940805,
                                     0.1895476618, -0.1867783276, 0.1113315511, -0.0366694767,
                                     0.0051246015};
    const double a = std::fabs(x);
    if (a < 4.0) {
        const double u = (0.25 * a) * (0.25 * a);
        double sum = p[7];
        for (int i = 6; i >= 0; --i)
            sum = p[i] + u * sum;
        return sum;
    }
    const double v = 4.0 / a;
    double sum = q[12];
    for (int i = 11; i >= 0; --i)
        sum = q[i] + v * sum;
    double e = 0.0;
    ippsExp_64f(&a, &e, 1);
    return sum * e / primitives::PrimSqrt(a);
}

template <typename E> PrimitiveStatus Kaiser(const E *src, E *dst, std::int32_t N, float alpha) {
    if (src == nullptr || dst == nullptr)
        return kPrimNullPtr;
    if (N <= 0)
        return kPrimSizeErr;
    const double a = alpha;
    if (0.5 * std::fabs(a) * double(N - 1) > 308.0)
        return kPrimWindowParamErr;
    if (N == 1) {
        Elements<E>::Copy(src, dst, 0);
        return kPrimOk;
    }
    const double scale = 1.0 / BesselI0(0.5 * a * double(N - 1));
    ApplySymmetric(src, dst, N, [&](std::int64_t n) {
        // n * (N-1-n) exceeds 32 bits from N of about 92682 on; formed in 64 bits.
        double root = double(n * (std::int64_t(N) - 1 - n));
        ippsSqrt_64f_I(&root, 1);
        return BesselI0(a * root) * scale;
    });
    return kPrimOk;
}

} // namespace

PrimitiveStatus ippsWinBartlett_64f(const double *src, double *dst, std::int32_t n) {
    return Bartlett(src, dst, n);
}
PrimitiveStatus ippsWinBartlett_64f_I(double *x, std::int32_t n) {
    return Bartlett<double>(x, x, n);
}
PrimitiveStatus ippsWinBartlett_64fc_I(TOWRealComplex *x, std::int32_t n) {
    return Bartlett<TOWRealComplex>(x, x, n);
}

PrimitiveStatus ippsWinBlackman_64f(const double *src, double *dst, std::int32_t n, double alpha) {
    return Blackman(src, dst, n, alpha);
}
PrimitiveStatus ippsWinBlackman_64f_I(double *x, std::int32_t n, double alpha) {
    return Blackman<double>(x, x, n, alpha);
}
PrimitiveStatus ippsWinBlackman_64fc_I(TOWRealComplex *x, std::int32_t n, double alpha) {
    return Blackman<TOWRealComplex>(x, x, n, alpha);
}

PrimitiveStatus ippsWinHamming_64f(const double *src, double *dst, std::int32_t n) {
    return Hamming(src, dst, n);
}
PrimitiveStatus ippsWinHamming_64f_I(double *x, std::int32_t n) {
    return Hamming<double>(x, x, n);
}
PrimitiveStatus ippsWinHamming_64fc_I(TOWRealComplex *x, std::int32_t n) {
    return Hamming<TOWRealComplex>(x, x, n);
}

PrimitiveStatus ippsWinHann_64f(const double *src, double *dst, std::int32_t n) {
    return Hann(src, dst, n);
}
PrimitiveStatus ippsWinHann_64f_I(double *x, std::int32_t n) {
    return Hann<double>(x, x, n);
}
PrimitiveStatus ippsWinHann_64fc_I(TOWRealComplex *x, std::int32_t n) {
    return Hann<TOWRealComplex>(x, x, n);
}

PrimitiveStatus ippsWinKaiser_64f(const double *src, double *dst, std::int32_t n, float alpha) {
    return Kaiser(src, dst, n, alpha);
}
PrimitiveStatus ippsWinKaiser_64f_I(double *x, std::int32_t n, float alpha) {
    return Kaiser<double>(x, x, n, alpha);
}
PrimitiveStatus ippsWinKaiser_64fc_I(TOWRealComplex *x, std::int32_t n, float alpha) {
    return Kaiser<TOWRealComplex>(x, x, n, alpha);
}

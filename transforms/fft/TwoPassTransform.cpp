#include "transforms/fft/TwoPassTransform.h"

#include "primitives/core/ScalarMath.h"
#include "transforms/fft/Planar.h"

#include <cstring>
#include <utility>

/// Whether the 8-lane build exists: GCC builds it for AVX-512 CPUs.
#if defined(__SANITIZE_THREAD__) || defined(__clang__)
#define SV_TWO_PASS_WIDE 0
#else
#define SV_TWO_PASS_WIDE 1
#endif

namespace fft {
namespace {

/// W complex values as planar vectors, element e in lane 2e (e < W/2) or 2(e - W/2) + 1: a split
/// by loads (LoadParts) yields this order and one unpack per vector undoes it (StoreParts). W = 4
/// is the chunk of the engine's planar passes.
template <int W> struct Parts {
    typedef double V __attribute__((vector_size(8 * W)));
    V re, im;

    /// Element held in lane q.
    static constexpr int ElementAt(int q) { return q % 2 ? W / 2 + q / 2 : q / 2; }
};

template <typename V> constexpr V Splat(double v) {
    V s = {};
    return s + v;
}

template <typename C> SV_LOOP_INLINE C Plus(C a, C b) {
    return {a.re + b.re, a.im + b.im};
}

template <typename C> SV_LOOP_INLINE C Minus(C a, C b) {
    return {a.re - b.re, a.im - b.im};
}

/// a * e^(-2*pi*i*e/16) for a constant e, conjugated for the inverse. The even turns take no
/// products or fewer than a general one.
template <bool Inverse, typename C> SV_LOOP_INLINE C TurnSixteenths(C a, int e) {
    using V = decltype(a.re);
    // cos(2*pi*e/16); the sine is the cosine a quarter turn earlier
    static constexpr double kCos[16] = {
        1,  0.9238795325112867,  0.7071067811865476,  0.3826834323650898,
        0,  -0.3826834323650898, -0.7071067811865476, -0.9238795325112867,
        -1, -0.9238795325112867, -0.7071067811865476, -0.3826834323650898,
        0,  0.3826834323650898,  0.7071067811865476,  0.9238795325112867};
    // -i * a (+i * a for the inverse)
    auto quarter = [](C v) { return Inverse ? C{-v.im, v.re} : C{v.im, -v.re}; };
    if (e & 1)
        return Times<Inverse>(a, C{Splat<V>(kCos[e]), Splat<V>(-kCos[(e + 12) % 16])});
    if (e & 2) { // times e^(-i*pi/4), then the quarter turns left
        const V h = Splat<V>(kCos[2]);
        a = Inverse ? C{(a.re - a.im) * h, (a.im + a.re) * h}
                    : C{(a.re + a.im) * h, (a.im - a.re) * h};
    }
    for (int q = 0; q < (e >> 2); ++q)
        a = quarter(a);
    return a;
}

/// The even lanes of a, the odd lanes of b.
template <typename V, std::size_t... I>
SV_LOOP_INLINE V EvenOdd(V a, V b, std::index_sequence<I...>) {
    return __builtin_shufflevector(a, b, (I % 2 ? I + sizeof...(I) : I)...);
}

/// W interleaved complex values as parts. Loads one value and W - 1 values further on bring each
/// part into the lanes it belongs in, so one lane-wise select per part does the work of two
/// unpacks, which have fewer ports to run on.
template <int W> SV_LOOP_INLINE Parts<W> LoadParts(const double *p) {
    using V = typename Parts<W>::V;
    V a, b, c, d;
    std::memcpy(&a, p, sizeof a);
    std::memcpy(&b, p + 1, sizeof b);
    std::memcpy(&c, p + W - 1, sizeof c);
    std::memcpy(&d, p + W, sizeof d);
    const auto lanes = std::make_index_sequence<W>();
    return {EvenOdd(a, c, lanes), EvenOdd(b, d, lanes)};
}

/// Lanes h, h + 2, h + 4, ... of re and im, paired: W / 2 interleaved complex values.
template <int h, typename V, std::size_t... I>
SV_LOOP_INLINE V Interleave(V re, V im, std::index_sequence<I...>) {
    return __builtin_shufflevector(re, im, (I % 2 ? sizeof...(I) : 0) + 2 * (I / 2) + h...);
}

/// Writes parts as W interleaved complex values.
template <int W> SV_LOOP_INLINE void StoreParts(double *p, Parts<W> v) {
    const auto lanes = std::make_index_sequence<W>();
    const auto low = Interleave<0>(v.re, v.im, lanes), high = Interleave<1>(v.re, v.im, lanes);
    std::memcpy(p, &low, sizeof low);
    std::memcpy(p + W, &high, sizeof high);
}

/// One step of a transpose: exchanges the off-diagonal blocks of b lanes between x and y.
template <int b, typename V, std::size_t... I>
SV_LOOP_INLINE void SwapBlocks(V &x, V &y, std::index_sequence<I...>) {
    constexpr std::size_t W = sizeof...(I);
    const V u = __builtin_shufflevector(x, y, (I & b ? W + I - b : I)...);
    const V v = __builtin_shufflevector(x, y, (I & b ? W + I : I + b)...);
    x = u;
    y = v;
}

/// Transposes W vectors of W lanes in place: lane p of x[q] trades with lane q of x[p].
template <int W, typename V> SV_LOOP_INLINE void Transpose(V (&x)[W]) {
    const auto lanes = std::make_index_sequence<W>();
    auto step = [&](auto block) SV_LAMBDA_INLINE {
        constexpr int b = decltype(block)::value;
#pragma GCC unroll 8
        for (int i = 0; i < W; ++i)
            if ((i & b) == 0)
                SwapBlocks<b>(x[i], x[i + b], lanes);
    };
    step(std::integral_constant<int, 1>());
    step(std::integral_constant<int, 2>());
    if constexpr (W == 8)
        step(std::integral_constant<int, 4>());
}

/// 8-point transform of x[0..7] in place, natural order in and out.
template <bool Inverse, typename C> SV_LOOP_INLINE void Transform8(C (&x)[8]) {
    C even[4], odd[4];
    PlanarButterfly4<Inverse>(x[0], x[4], x[2], x[6], even);
    PlanarButterfly4<Inverse>(x[1], x[5], x[3], x[7], odd);
#pragma GCC unroll 4
    for (int k = 0; k < 4; ++k) {
        const C t = TurnSixteenths<Inverse>(odd[k], 2 * k);
        x[k] = Plus(even[k], t);
        x[k + 4] = Minus(even[k], t);
    }
}

/// 16-point transform of x[0..15] in place, natural order in and out: 4-point transforms over
/// x[q], x[q + 4], x[q + 8], x[q + 12], turns, then 4-point transforms across.
template <bool Inverse, typename C> SV_LOOP_INLINE void Transform16(C (&x)[16]) {
    C z[4][4];
#pragma GCC unroll 4
    for (int q = 0; q < 4; ++q) {
        PlanarButterfly4<Inverse>(x[q], x[q + 8], x[q + 4], x[q + 12], z[q]);
#pragma GCC unroll 4
        for (int r = 1; r < 4; ++r)
            z[q][r] = TurnSixteenths<Inverse>(z[q][r], q * r);
    }
#pragma GCC unroll 4
    for (int r = 0; r < 4; ++r) {
        C y[4];
        PlanarButterfly4<Inverse>(z[0][r], z[2][r], z[1][r], z[3][r], y);
#pragma GCC unroll 4
        for (int s = 0; s < 4; ++s)
            x[r + 4 * s] = y[s];
    }
}

/// Columns Wc..Wc+W-1 of the rows 0..7 after their 8-point transforms are turned by w^(n*k)
/// (w = e^(-2*pi*i/(8 * Cols)), n the column, k the row); parts [c][k - 1] hold these in lane
/// order.
template <int W, int Cols> struct ColumnTurns {
    alignas(64) double parts[Cols / W][7][2 * W];

    ColumnTurns() {
        constexpr int N = 8 * Cols;
        const double step = 6.283185307179586 / N;
        for (int c = 0; c < Cols / W; ++c)
            for (int k = 1; k < 8; ++k)
                for (int q = 0; q < W; ++q) {
                    const int n = W * c + Parts<W>::ElementAt(q);
                    const double angle = double(n * k % N) * step;
                    parts[c][k - 1][q] = primitives::PrimCos(angle);
                    parts[c][k - 1][W + q] = -primitives::PrimSin(angle);
                }
    }
};

template <int W, int Cols> const ColumnTurns<W, Cols> &Turns() {
    static const ColumnTurns<W, Cols> turns;
    return turns;
}

template <int W> SV_LOOP_INLINE Parts<W> LoadPlanar(const double *p) {
    Parts<W> v;
    std::memcpy(&v.re, p, sizeof v.re);
    std::memcpy(&v.im, p + W, sizeof v.im);
    return v;
}

template <int W> SV_LOOP_INLINE void StorePlanar(double *p, Parts<W> v) {
    std::memcpy(p, &v.re, sizeof v.re);
    std::memcpy(p + W, &v.im, sizeof v.im);
}

/// The transform of 8 x Cols values with W lanes per vector; every lane count computes the same
/// values.
template <bool Inverse, int W, int Cols>
SV_LOOP_INLINE void Run(const double *src, double *dst, bool scaled, double factor) {
    using C = Parts<W>;
    using V = typename C::V;
    const ColumnTurns<W, Cols> &turns = Turns<W, Cols>();
    // middle[n][d]: column n after its column transform and turns, rows Wd..Wd+W-1.
    alignas(64) double middle[Cols][8 / W][2 * W];
    // Column passes: element Cols * n + Wc + e of the source is row n, element e of group c.
#pragma GCC unroll 1
    for (int c = 0; c < Cols / W; ++c) {
        C y[8];
#pragma GCC unroll 8
        for (int n = 0; n < 8; ++n)
            y[n] = LoadParts<W>(src + 2 * (Cols * n + W * c));
        Transform8<Inverse>(y);
#pragma GCC unroll 7
        for (int k = 1; k < 8; ++k)
            y[k] = Times<Inverse>(y[k], LoadPlanar<W>(turns.parts[c][k - 1]));
#pragma GCC unroll 2
        for (int d = 0; d < 8 / W; ++d) {
            // Rows taken in lane order make the transposed lanes come out in lane order too.
            V re[W], im[W];
#pragma GCC unroll 8
            for (int q = 0; q < W; ++q) {
                re[q] = y[W * d + C::ElementAt(q)].re;
                im[q] = y[W * d + C::ElementAt(q)].im;
            }
            Transpose<W>(re);
            Transpose<W>(im);
#pragma GCC unroll 8
            for (int q = 0; q < W; ++q)
                StorePlanar<W>(middle[W * c + C::ElementAt(q)][d], {re[q], im[q]});
        }
    }
    // Row passes: result Wd + f + 8s is element f of output row s.
    const V f = Splat<V>(factor);
#pragma GCC unroll 1
    for (int d = 0; d < 8 / W; ++d) {
        C x[Cols];
#pragma GCC unroll 16
        for (int n = 0; n < Cols; ++n)
            x[n] = LoadPlanar<W>(middle[n][d]);
        if constexpr (Cols == 16)
            Transform16<Inverse>(x);
        else
            Transform8<Inverse>(x);
#pragma GCC unroll 16
        for (int s = 0; s < Cols; ++s)
            StoreParts<W>(dst + 2 * (8 * s + W * d), scaled ? C{x[s].re * f, x[s].im * f} : x[s]);
    }
}

template <bool Inverse, int Cols>
SV_VECTOR_DISPATCH void RunNarrow(const double *src, double *dst, bool scaled, double factor) {
    Run<Inverse, 4, Cols>(src, dst, scaled, factor);
}

#if SV_TWO_PASS_WIDE
// Eight lanes halve the operations, and the ports that take additions and shuffles are the limit.
template <bool Inverse, int Cols>
[[gnu::target("arch=x86-64-v4")]] void RunWide(const double *src, double *dst, bool scaled,
                                               double factor) {
    Run<Inverse, 8, Cols>(src, dst, scaled, factor);
}
#endif

} // namespace

bool HasWideLanes() {
#if SV_TWO_PASS_WIDE
    return __builtin_cpu_supports("x86-64-v4");
#else
    return false;
#endif
}

template <bool Inverse>
void TwoPassTransformWithLanes([[maybe_unused]] int lanes, int m, const double *src, double *dst,
                               Scaling<double> scaling) {
    using Run = void (*)(const double *, double *, bool, double);
    Run run = m == 7 ? RunNarrow<Inverse, 16> : RunNarrow<Inverse, 8>;
#if SV_TWO_PASS_WIDE
    if (lanes == 8)
        run = m == 7 ? RunWide<Inverse, 16> : RunWide<Inverse, 8>;
#endif
    run(src, dst, scaling.on, scaling.factor);
}

template <bool Inverse>
void TwoPassTransform(int m, const double *src, double *dst, Scaling<double> scaling) {
    TwoPassTransformWithLanes<Inverse>(HasWideLanes() ? 8 : 4, m, src, dst, scaling);
}

template void TwoPassTransform<false>(int, const double *, double *, Scaling<double>);
template void TwoPassTransform<true>(int, const double *, double *, Scaling<double>);
template void TwoPassTransformWithLanes<false>(int, int, const double *, double *, Scaling<double>);
template void TwoPassTransformWithLanes<true>(int, int, const double *, double *, Scaling<double>);

} // namespace fft

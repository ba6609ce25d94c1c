#include "transforms/filters/LagSums.h"

#include "transforms/fft/Lanes.h"

#include <algorithm>

namespace filters {
namespace {

using fft::Lanes;
using V = Lanes<double>::V;

/// One element type of the sums: how a term is formed, alone and for a vector of lags.
struct RealTerms {
    static constexpr int kWidth = 1;         // doubles per element
    static constexpr std::int64_t kLags = 4; // lags per vector
    SV_LOOP_INLINE static void Add(double *sum, const double *a, const double *b) {
        sum[0] += a[0] * b[0];
    }
    SV_LOOP_INLINE static V Term(const double *a, const double *b) {
        return V{a[0], a[0], a[0], a[0]} * fft::Load(b);
    }
};

struct ComplexTerms {
    static constexpr int kWidth = 2;
    static constexpr std::int64_t kLags = 2;
    SV_LOOP_INLINE static void Add(double *sum, const double *a, const double *b) {
        sum[0] += a[0] * b[0] + a[1] * b[1];
        sum[1] += a[0] * b[1] - a[1] * b[0];
    }
    SV_LOOP_INLINE static V Term(const double *a, const double *b) {
        const V bv = fft::Load(b);
        return V{a[0], a[0], a[0], a[0]} * bv +
               V{a[1], a[1], a[1], a[1]} * (Lanes<double>::Swap(bv) * Lanes<double>::kSignIm);
    }
};

template <typename Terms>
SV_LOOP_INLINE void Sums(const double *a, std::int64_t na, const double *b, std::int64_t nb,
                         std::int64_t firstLag, std::int64_t count, double *out) {
    constexpr int W = Terms::kWidth;
    constexpr std::int64_t G = Terms::kLags;
    auto lo = [&](std::int64_t lag) { return std::max<std::int64_t>(0, -lag); };
    auto hi = [&](std::int64_t lag) { return std::min(na - 1, nb - 1 - lag); };
    auto single = [&](std::int64_t lag, double *sum) {
        sum[0] = 0.0;
        if (W == 2)
            sum[W - 1] = 0.0;
        for (std::int64_t i = lo(lag), e = hi(lag); i <= e; ++i)
            Terms::Add(sum, a + W * i, b + W * (i + lag));
    };
    std::int64_t t = 0;
    for (; t + G <= count; t += G) {
        const std::int64_t lag = firstLag + t;
        const std::int64_t start = lo(lag), end = hi(lag + G - 1); // the range every lane shares
        if (start > end) {
            for (std::int64_t j = 0; j < G; ++j)
                single(lag + j, out + W * (t + j));
            continue;
        }
        double sums[4] = {0.0, 0.0, 0.0, 0.0};
        for (std::int64_t j = 0; j < G; ++j)
            for (std::int64_t i = lo(lag + j); i < start; ++i)
                Terms::Add(sums + W * j, a + W * i, b + W * (i + lag + j));
        V acc = fft::Load(sums);
        for (std::int64_t i = start; i <= end; ++i)
            acc += Terms::Term(a + W * i, b + W * (i + lag));
        fft::Store(sums, acc);
        for (std::int64_t j = 0; j < G; ++j) {
            for (std::int64_t i = end + 1, e = hi(lag + j); i <= e; ++i)
                Terms::Add(sums + W * j, a + W * i, b + W * (i + lag + j));
            for (int w = 0; w < W; ++w)
                out[W * (t + j) + w] = sums[W * j + w];
        }
    }
    for (; t < count; ++t)
        single(firstLag + t, out + W * t);
}

SV_VECTOR_DISPATCH void RealSums(const double *a, std::int64_t na, const double *b, std::int64_t nb,
                                 std::int64_t firstLag, std::int64_t count, double *out) {
    Sums<RealTerms>(a, na, b, nb, firstLag, count, out);
}

SV_VECTOR_DISPATCH void ComplexSums(const double *a, std::int64_t na, const double *b,
                                    std::int64_t nb, std::int64_t firstLag, std::int64_t count,
                                    double *out) {
    Sums<ComplexTerms>(a, na, b, nb, firstLag, count, out);
}

} // namespace

void LagSums(const double *a, std::int64_t na, const double *b, std::int64_t nb,
             std::int64_t firstLag, std::int64_t count, double *out) {
    RealSums(a, na, b, nb, firstLag, count, out);
}

void LagSums(const TOWRealComplex *a, std::int64_t na, const TOWRealComplex *b, std::int64_t nb,
             std::int64_t firstLag, std::int64_t count, TOWRealComplex *out) {
    ComplexSums(&a->Real, na, &b->Real, nb, firstLag, count, &out->Real);
}

} // namespace filters

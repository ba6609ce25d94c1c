#include "transforms/fft/Tables.h"

#include "primitives/core/Aligned.h"
#include "primitives/core/ScalarMath.h"
#include "primitives/memory/Memory.h"
#include "transforms/FFT.h"
#include "transforms/fft/Engine.h"
#include "transforms/fft/RecombineTable.h"

#include <algorithm>
#include <limits>
#include <type_traits>

namespace fft {
namespace {

/// An aligned block of count elements, null when the byte count does not fit the allocator.
template <typename E> E *AllocateArray(std::uint64_t count) {
    const std::uint64_t bytes = count * sizeof(E);
    if (count == 0 || bytes > std::uint64_t(std::numeric_limits<std::int32_t>::max()))
        return nullptr;
    return reinterpret_cast<E *>(primitives::PrimAlignedAlloc_8u(std::int32_t(bytes)));
}

/// Releases an aligned block on every path out of the builder.
struct ScopedBlock {
    void *block;
    ~ScopedBlock() { primitives::PrimAlignedFree(block); }
};

/// Quarter-wave sine table of a spec's own order: sin(2*pi*i/L) for i = 0 .. L/4.
template <typename S> struct QuarterWave {
    const S *table;
    std::uint64_t quarter; // L/4

    /// cos and sin of 2*pi*idx/L.
    void CosSin(std::uint64_t idx, double &c, double &s) const {
        idx &= 4 * quarter - 1;
        const std::uint64_t q = idx / quarter, r = idx % quarter;
        const double a = table[quarter - r], b = table[r];
        static constexpr double kCos[4][2] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
        // quadrant q: (cos, sin) = (a, b) rotated by q quarter turns
        c = kCos[q][0] * a + kCos[q][1] * b;
        s = kCos[q][0] * b - kCos[q][1] * a;
    }

    /// e^(-2*pi*i*u/size) stored as (cos, -sin); size is a power of two not above L.
    template <typename T> void Twiddle(std::uint64_t u, std::uint64_t size, T *out) const {
        double c, s;
        CosSin(u * (4 * quarter / size), c, s);
        out[0] = T(c);
        out[1] = T(-s);
    }
};

template <typename S> S *BuildQuarterWave(int n) {
    const std::uint64_t L = std::uint64_t{1} << n, quarter = L / 4;
    S *table = AllocateArray<S>(quarter + 1);
    if (table == nullptr)
        return nullptr;
    const double h = 6.283185307179586 / double(L);
    for (std::uint64_t i = 0; i <= quarter; ++i)
        table[i] = S(i <= L / 8 ? primitives::PrimSin(double(i) * h)
                                : primitives::PrimCos(double(quarter - i) * h));
    return table;
}

/// Bits of a tile's side in FillMiddleReversal: tiles of four middles.
constexpr int kTileBits = 1;

/// The middles (index bits but the top two and the low two) of complex order m >= 4 that bit
/// reversal exchanges, as pairs (B, rev(B)), then those it leaves in place; see MiddleCounts.
/// The pairs come in tiles: the middles whose bits but the top and low kTileBits agree, each
/// tile with its mirror under reversal. A tile reads and writes runs of neighbouring middles on
/// both sides, where a sweep in order of B would scatter one side over the whole array; the
/// caches serve such runs far better.
void FillMiddleReversal(std::int32_t *table, int m) {
    if (m < 4)
        return;
    const int bits = m - 4;
    const int tile = bits >= 2 * kTileBits ? kTileBits : 0;
    const int centre = bits - 2 * tile;
    const MiddleCounts counts(m);
    std::int32_t *pair = table, *self = table + 2 * counts.pairs;
    for (std::uint64_t c = 0; c < (std::uint64_t{1} << centre); ++c) {
        const std::uint64_t mirror = ReverseBits(std::uint32_t(c), centre);
        if (c > mirror)
            continue; // served with its mirror
        for (std::uint64_t a = 0; a < (std::uint64_t{1} << tile); ++a)
            for (std::uint64_t b = 0; b < (std::uint64_t{1} << tile); ++b) {
                const std::uint64_t B = (a << (bits - tile)) | (c << tile) | b;
                const std::uint64_t R = ReverseBits(std::uint32_t(B), bits);
                if (c < mirror || B < R) {
                    *pair++ = std::int32_t(B);
                    *pair++ = std::int32_t(R);
                } else if (B == R) {
                    *self++ = std::int32_t(B);
                }
            }
    }
}

/// Header (the eighth-wave cosine) and the stage twiddles w^j, w^2j, w^3j of w = e^(-2*pi*i/4L),
/// pre-split as SplitTwiddleOffset lays them out.
template <typename T, typename S> void FillRadix(T *table, int m, const QuarterWave<S> &wave) {
    constexpr std::uint64_t kSpan = 2 * Lanes<T>::kComplex;
    double c, s;
    wave.CosSin(wave.quarter / 2, c, s);
    std::fill(table, table + RadixStageOffset(4), T(c));
    for (std::uint64_t L = 4; 4 * L <= (std::uint64_t{1} << m); L *= 2) {
        T *stage = table + RadixStageOffset(L);
        for (std::uint64_t j = 0; j < L; ++j)
            for (std::uint64_t p = 1; p <= 3; ++p) {
                T w[2];
                wave.Twiddle(p * j, 4 * L, w);
                T *at = stage + SplitTwiddleOffset<T>(j, p);
                at[0] = at[1] = w[0];
                at[kSpan] = -w[1];
                at[kSpan + 1] = w[1];
            }
    }
}

/// Stores twiddle w as element e of a planar chunk.
void PutInChunk(double *chunk, std::uint64_t e, const double (&w)[2]) {
    chunk[kChunkLane[e]] = w[0];
    chunk[4 + kChunkLane[e]] = w[1];
}

/// The planar table (PlanarTableSize layout): the chunk of r^j (r = e^(-i*pi/4)), then per stage
/// and chunk of four indices j the chunks of w^j, w^2j, w^3j of w = e^(-2*pi*i/4L).
template <typename S> void FillPlanar(double *table, int m, const QuarterWave<S> &wave) {
    double w[2];
    for (std::uint64_t e = 0; e < 4; ++e) {
        wave.Twiddle(e, 8, w);
        PutInChunk(table, e, w);
    }
    for (std::uint64_t L = 4; 4 * L <= (std::uint64_t{1} << m); L *= 2)
        for (std::uint64_t j = 0; j < L; ++j)
            for (std::uint64_t p = 1; p <= 3; ++p) {
                wave.Twiddle(p * j, 4 * L, w);
                PutInChunk(table + PlanarStageOffset(L) + 6 * (j - j % 4) + 8 * (p - 1), j % 4, w);
            }
}

/// The radix-8 table (PlanarRadix8Offset layout).
template <typename S> void FillPlanarRadix8(double *table, int m, const QuarterWave<S> &wave) {
    for (std::uint64_t L = 4; 8 * L <= (std::uint64_t{1} << m); L *= 8)
        for (std::uint64_t j = 0; j < L; ++j)
            for (std::uint64_t p = 1; p <= 7; ++p) {
                double w[2];
                wave.Twiddle(p * j, 8 * L, w);
                PutInChunk(table + PlanarRadix8Offset(L) + 14 * (j - j % 4) + 8 * (p - 1), j % 4,
                           w);
            }
}

/// Twiddles of the radix-2 combining stages of the blocked form: w_{2L}^j per stage.
template <typename T, typename S>
void FillBlocked(T *table, int b, int radixMax, const QuarterWave<S> &wave) {
    for (std::uint64_t L = std::uint64_t{1} << radixMax; L < (std::uint64_t{1} << b);
         table += 2 * L, L *= 2)
        for (std::uint64_t j = 0; j < L; ++j)
            wave.Twiddle(j, 2 * L, table + 2 * j);
}

/// Column twiddles of a split level in gather order: group of four columns, row, column. The
/// planar engine keeps the four columns of a row as one chunk.
template <typename T, typename S>
void FillMatrix(T *table, int n, int k, const QuarterWave<S> &wave) {
    const std::uint64_t N = std::uint64_t{1} << n, C = std::uint64_t{1} << k, A = N / C;
    std::uint64_t reversed[1u << 10];
    for (std::uint64_t r = 0; r < C; ++r)
        reversed[r] = ReverseBits(std::uint32_t(r), k);
    for (std::uint64_t g = 0; g < A / 4; ++g)
        for (std::uint64_t r = 0; r < C; ++r, table += 8)
            for (std::uint64_t c = 0; c < 4; ++c) {
                T w[2];
                wave.Twiddle((reversed[r] * (4 * g + c)) & (N - 1), N, w);
                const std::uint64_t re = Plan<T>::kPlanar ? kChunkLane[c] : 2 * c;
                const std::uint64_t im = Plan<T>::kPlanar ? 4 + kChunkLane[c] : 2 * c + 1;
                table[re] = w[0];
                table[im] = w[1];
            }
}

/// Offsets (in T values, 32-byte aligned) of the parts of the twiddle block.
struct BlockLayout {
    std::uint64_t blocked = 0, matrix[3] = {}, total = 0;
};

template <typename T> BlockLayout LayoutOf(int m, const Chain &chain) {
    constexpr std::uint64_t kAlign = 32 / sizeof(T);
    auto aligned = [](std::uint64_t v) { return (v + kAlign - 1) / kAlign * kAlign; };
    BlockLayout layout;
    std::uint64_t at = PlanarTableOffset<T>(m);
    if constexpr (Plan<T>::kPlanar)
        at = aligned(PlanarRadix8TableOffset(m) +
                     PlanarRadix8TableSize(std::min(m, Plan<T>::kRadixMax)));
    if (chain.leafBlocked) {
        layout.blocked = at;
        at = aligned(at + 2 * ((std::uint64_t{1} << chain.leafOrder) -
                               (std::uint64_t{1} << Plan<T>::kRadixMax)));
    }
    for (int lv = 0; lv < chain.levels; ++lv) {
        layout.matrix[lv] = at;
        at = aligned(at + 2 * (std::uint64_t{1} << chain.levelOrder[lv]));
    }
    layout.total = at;
    return layout;
}

template <typename Spec> PrimitiveStatus BuildTablesOf(Spec *spec) {
    using T = std::remove_pointer_t<decltype(spec->twiddles)>;
    const int n = spec->order;
    const bool real = spec->kind != kFFTKindComplex;
    const int m = real ? n - 1 : n;
    const Chain chain = ChainOf<T>(m);
    const BlockLayout layout = LayoutOf<T>(m, chain);
    const std::uint64_t quarter = (std::uint64_t{1} << n) / 4;
    // Sizes that cannot be allocated fail before any sine is computed.
    constexpr std::uint64_t kLimit = std::uint64_t(std::numeric_limits<std::int32_t>::max());
    if (layout.total * sizeof(T) > kLimit || (quarter + 1) * sizeof(T) > kLimit)
        return kPrimNoMemory;

    ScopedBlock sines{BuildQuarterWave<T>(n)};
    if (sines.block == nullptr)
        return kPrimNoMemory;
    const QuarterWave<T> wave{static_cast<const T *>(sines.block), quarter};

    spec->bitReversal = AllocateArray<std::int32_t>(std::uint64_t{1} << std::max(m - 4, 0));
    spec->twiddles = AllocateArray<T>(layout.total);
    if (spec->bitReversal == nullptr || spec->twiddles == nullptr)
        return kPrimNoMemory;
    FillMiddleReversal(spec->bitReversal, m);
    FillRadix(spec->twiddles, std::min(m, Plan<T>::kRadixMax), wave);
    if constexpr (Plan<T>::kPlanar) {
        FillPlanar(spec->twiddles + PlanarTableOffset<T>(m), std::min(m, Plan<T>::kRadixMax), wave);
        FillPlanarRadix8(spec->twiddles + PlanarRadix8TableOffset(m),
                         std::min(m, Plan<T>::kRadixMax), wave);
    }
    if (chain.leafBlocked) {
        spec->blockedTwiddles = spec->twiddles + layout.blocked;
        FillBlocked(spec->blockedTwiddles, chain.leafOrder, Plan<T>::kRadixMax, wave);
    }
    for (int lv = 0; lv < chain.levels; ++lv) {
        spec->levelTwiddles[lv] = spec->twiddles;
        spec->levelMatrix[lv] = spec->twiddles + layout.matrix[lv];
        FillMatrix(spec->levelMatrix[lv], chain.levelOrder[lv], chain.split[lv], wave);
    }
    // Callers size their buffers by the stated work sizes, which cover the engine's own splits:
    // four columns of complex values at the widest split of the stated chain.
    static_assert(WorkSizesCoverEngine<T>(), "a column stage would outgrow the stated work size");
    const Chain stated = StatedChainOf<T>(m);
    const std::uint64_t columns = stated.levels ? std::uint64_t{1} << stated.WidestSplit() : 0;
    spec->workSize = std::int32_t(columns * 8 * sizeof(T));

    if (real) {
        spec->recombineForward = AllocateArray<T>(RecombineTableSize(quarter));
        spec->recombineInverse = AllocateArray<T>(RecombineTableSize(quarter));
        if (spec->recombineForward == nullptr || spec->recombineInverse == nullptr)
            return kPrimNoMemory;
        for (std::uint64_t k = 0; k < quarter; ++k) {
            const double c = wave.table[quarter - k], s = wave.table[k];
            SetRecombineTwiddle<true>(spec->recombineForward, k, T(0.5 * c), T(0.5 - 0.5 * s));
            SetRecombineTwiddle<false>(spec->recombineInverse, k, T(c), T(-s));
        }
    }
    return kPrimOk;
}

template <typename Spec>
PrimitiveStatus NewSpecOf(Spec **out, std::int32_t kind, std::int32_t order, std::int32_t flag,
                          std::int32_t hint) {
    using Scale = decltype(Spec::scale);
    Spec *spec = reinterpret_cast<Spec *>(primitives::PrimAlignedAlloc_8u(sizeof(Spec)));
    if (spec == nullptr)
        return kPrimNoMemory;
    ippsZero_8u(reinterpret_cast<std::uint8_t *>(spec), sizeof(Spec));
    spec->kind = kind;
    spec->order = order;
    spec->hint = hint;
    spec->owned = 1;
    const double N = double(std::uint64_t{1} << order);
    switch (flag) {
    case 1:
        spec->scaleForward = 1;
        spec->scale = Scale(1.0 / N);
        break;
    case 2:
        spec->scaleInverse = 1;
        spec->scale = Scale(1.0 / N);
        break;
    case 4:
        spec->scaleForward = spec->scaleInverse = 1;
        spec->scale = Scale(1.0 / primitives::PrimSqrt(N));
        break;
    case 8:
        break;
    default:
        ReleaseSpec(spec);
        return kPrimFftFlagErr;
    }
    *out = spec;
    return kPrimOk;
}

template <typename Spec> void ReleaseSpecOf(Spec *spec) {
    spec->kind = 0;
    if (spec->owned != 1)
        return;
    primitives::PrimAlignedFree(spec->bitReversal);
    primitives::PrimAlignedFree(spec->twiddles);
    primitives::PrimAlignedFree(spec->recombineForward);
    primitives::PrimAlignedFree(spec->recombineInverse);
    primitives::PrimAlignedFree(spec);
}

} // namespace

PrimitiveStatus NewSpec(FFTSpec **spec, std::int32_t kind, std::int32_t order, std::int32_t flag,
                        std::int32_t hint) {
    return NewSpecOf(spec, kind, order, flag, hint);
}
PrimitiveStatus NewSpec(FFTSpecFloat **spec, std::int32_t kind, std::int32_t order,
                        std::int32_t flag, std::int32_t hint) {
    return NewSpecOf(spec, kind, order, flag, hint);
}
PrimitiveStatus BuildTables(FFTSpec *spec) {
    return BuildTablesOf(spec);
}
PrimitiveStatus BuildTables(FFTSpecFloat *spec) {
    return BuildTablesOf(spec);
}
void ReleaseSpec(FFTSpec *spec) {
    ReleaseSpecOf(spec);
}
void ReleaseSpec(FFTSpecFloat *spec) {
    ReleaseSpecOf(spec);
}

} // namespace fft

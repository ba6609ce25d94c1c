#include "transforms/FIR.h"

#include "primitives/core/Aligned.h"
#include "primitives/memory/Memory.h"
#include "transforms/filters/FIRKernel.h"
#include "transforms/filters/FIRMultiRate.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::int32_t kFFTMinTaps = 32;   // fast convolution from this many taps
constexpr std::int32_t kFFTMinBlock = 512; // and from this block length

std::int64_t RoundUp4(std::int64_t v) {
    return (v + 3) / 4 * 4;
}

// Counts handed to the vector routines below fit 32 bits: they are bounded by the tap count,
// the block length or the FFT length, all 32-bit. A count of 0 is harmless.
void Copy(const double *src, double *dst, std::int64_t n) {
    ippsCopy_64f(src, dst, std::int32_t(n));
}
void Zero(double *dst, std::int64_t n) {
    ippsZero_64f(dst, std::int32_t(n));
}

/// Byte offsets of the parts of a state's block, each 32-byte aligned.
struct StateLayout {
    std::int64_t taps, delayLine, fftTaps, fftWork, fftBlock, total;
};

StateLayout LayoutOf(std::int64_t len, std::int64_t fftLength, std::int64_t workBytes) {
    auto aligned = [](std::int64_t v) { return (v + 31) / 32 * 32; };
    StateLayout l{};
    l.taps = aligned(sizeof(FIRState));
    l.delayLine = aligned(l.taps + len * 8);
    l.fftTaps = aligned(l.delayLine + (3 * len + 4) * 8);
    l.total = l.fftTaps;
    if (fftLength > 0) {
        l.fftWork = aligned(l.fftTaps + fftLength * 8);
        l.fftBlock = aligned(l.fftWork + workBytes);
        l.total = l.fftBlock + fftLength * 8;
    }
    return l;
}

/// Builds a single-rate state; the out pointer is written only when everything succeeded.
PrimitiveStatus BuildFIRState(FIRState **out, const double *taps, std::int32_t len,
                              const double *history) {
    FFTSpec *spec = nullptr;
    std::int64_t fftLength = -1;
    std::int32_t workBytes = 0;
    if (len >= kFFTMinTaps) {
        int order = 1;
        while ((std::int64_t{1} << order) <= len)
            ++order;
        ++order; // twice the smallest power of two above len
        if (order > 30)
            return kPrimFftOrderErr;
        fftLength = std::int64_t{1} << order;
        if (PrimitiveStatus s = ippsFFTInitAlloc_R_64f(&spec, order, 2, 0); s != kPrimOk)
            return s;
        if (PrimitiveStatus s = FFTWorkSizeReal(spec, &workBytes); s != kPrimOk) {
            ippsFFTFree_R_64f(spec);
            return s;
        }
    }
    const StateLayout layout = LayoutOf(len, fftLength, workBytes);
    std::uint8_t *block = layout.total <= std::numeric_limits<std::int32_t>::max()
                              ? primitives::PrimAlignedAlloc_8u(std::int32_t(layout.total))
                              : nullptr;
    if (block == nullptr) {
        if (spec != nullptr)
            ippsFFTFree_R_64f(spec);
        return kPrimNoMemory;
    }
    auto *state = reinterpret_cast<FIRState *>(block);
    *state = FIRState{};
    state->id = kFIRTagSingleRate;
    state->len = state->historyLength = len;
    state->stageLimit = std::int32_t(RoundUp4(len) + 1);
    state->taps = reinterpret_cast<double *>(block + layout.taps);
    state->delayLine = reinterpret_cast<double *>(block + layout.delayLine);
    state->fftSpec = spec;
    state->fftLength = std::int32_t(fftLength);
    state->fftWorkSize = workBytes;
    state->owned = 1;
    for (std::int32_t i = 0; i < len; ++i)
        state->taps[i] = taps[len - 1 - i];
    Zero(state->delayLine, 3 * std::int64_t(len) + 4);
    if (history != nullptr)
        for (std::int32_t i = 0; i < len; ++i)
            state->delayLine[len - 1 - i] = history[i];
    if (spec != nullptr) {
        state->fftTaps = reinterpret_cast<double *>(block + layout.fftTaps);
        state->fftWork = workBytes > 0 ? block + layout.fftWork : nullptr;
        state->fftBlock = reinterpret_cast<double *>(block + layout.fftBlock);
        Copy(taps, state->fftTaps, len);
        Zero(state->fftTaps + len, fftLength - len);
        if (PrimitiveStatus s =
                FFTForwardRealToPerm(state->fftTaps, state->fftTaps, spec, state->fftWork);
            s != kPrimOk) {
            ippsFFTFree_R_64f(spec);
            primitives::PrimAlignedFree(block);
            return s;
        }
    }
    *out = state;
    return kPrimOk;
}

/// Dot products per output, with short blocks staged behind the history.
void FilterDirect(const double *src, double *dst, std::int64_t n, FIRState &st, std::int64_t p) {
    const std::int64_t len = st.len, staged = st.stageLimit, head = RoundUp4(len);
    double *d = st.delayLine;
    if (n <= staged) {
        Copy(src, d + p + len, n);
        filters::FIRDirect(st.taps, len, d + p + 1, dst, n);
        ippsMove_64f(d + p + n, d, std::int32_t(len));
        return;
    }
    Copy(src, d + p + len, staged);
    filters::FIRDirect(st.taps, len, d + p + 1, dst, head);
    Copy(src + n - len, d, len);
    filters::FIRDirect(st.taps, len, src + head - len + 1, dst + head, n - head);
}

/// Fast convolution block by block: each circular result drops its first len - 1 values.
PrimitiveStatus FilterFFT(const double *src, double *dst, std::int64_t n, FIRState &st,
                          std::int64_t p) {
    const std::int64_t len = st.len, F = st.fftLength, B = F - (len - 1);
    double *blk = st.fftBlock, *d = st.delayLine;
    auto convolve = [&](const double *in) {
        PrimitiveStatus s = FFTForwardRealToPerm(in, blk, st.fftSpec, st.fftWork);
        if (s != kPrimOk)
            return s;
        MultiplyPerm(st.fftTaps, blk, std::int32_t(F));
        return FFTInversePermToReal(blk, blk, st.fftSpec, st.fftWork);
    };
    Copy(d + p + 1, blk, len - 1);
    if (n <= B) {
        Copy(src, blk + len - 1, n);
        Zero(blk + len - 1 + n, F - (len - 1 + n));
        Copy(blk + n - 1, d, len);
        if (PrimitiveStatus s = convolve(blk); s != kPrimOk)
            return s;
        Copy(blk + len - 1, dst, n);
        return kPrimOk;
    }
    Copy(src, blk + len - 1, B);
    if (PrimitiveStatus s = convolve(blk); s != kPrimOk)
        return s;
    Copy(blk + len - 1, dst, B);
    Copy(src + n - len, d, len);
    const std::int64_t rest = n - B;
    for (std::int64_t t = 0; t < rest; t += B) {
        const double *in = src + B - (len - 1) + t;
        PrimitiveStatus s;
        if (rest - t >= F) {
            s = convolve(in);
        } else {
            const std::int64_t count = std::min(rest - t + len - 1, F);
            Copy(in, blk, count);
            Zero(blk + count, F - count);
            s = convolve(blk);
        }
        if (s != kPrimOk)
            return s;
        Copy(blk + len - 1, dst + B + t, std::min(rest - t, B));
    }
    return kPrimOk;
}

} // namespace

PrimitiveStatus ippsFIRInitAlloc_64f(FIRState **state, const double *taps, std::int32_t len,
                                     const double *history) {
    if (state == nullptr || taps == nullptr)
        return kPrimNullPtr;
    if (len <= 0)
        return kPrimFirLenErr;
    return BuildFIRState(state, taps, len, history);
}

PrimitiveStatus ippsFIR_64f(const double *src, double *dst, std::int32_t n, FIRState *state) {
    if (state == nullptr || src == nullptr || dst == nullptr)
        return kPrimNullPtr;
    if (n <= 0)
        return kPrimSizeErr;
    if (state->id == kFIRTagMultiRate)
        return filters::FilterMultiRate(src, dst, n, *state);
    if (state->id != kFIRTagSingleRate)
        return kPrimContextMismatch;
    const std::int64_t p = state->delayIndex;
    state->delayIndex = 0;
    if (n >= kFFTMinBlock && state->fftLength > 0)
        return FilterFFT(src, dst, n, *state, p);
    FilterDirect(src, dst, n, *state, p);
    return kPrimOk;
}

PrimitiveStatus ippsFIROne_64f(double src, double *dst, FIRState *state) {
    if (state == nullptr || dst == nullptr)
        return kPrimNullPtr;
    if (state->id != kFIRTagSingleRate)
        return kPrimContextMismatch;
    const std::int32_t len = state->len;
    std::int32_t k = state->delayIndex;
    // Each sample is written twice, len apart, so the window of the last len is contiguous.
    state->delayLine[k] = src;
    state->delayLine[k + len] = src;
    if (++k == len)
        k = 0;
    state->delayIndex = k;
    *dst = filters::FIRDot(state->taps, len, state->delayLine + k);
    return kPrimOk;
}

PrimitiveStatus ippsFIRFree_64f(FIRState *state) {
    if (state == nullptr)
        return kPrimNullPtr;
    if (state->id != kFIRTagSingleRate && state->id != kFIRTagMultiRate)
        return kPrimContextMismatch;
    if (state->owned != 0) {
        if (state->fftSpec != nullptr)
            ippsFFTFree_R_64f(state->fftSpec);
        primitives::PrimAlignedFree(state);
    }
    return kPrimOk;
}

#pragma once

// Single-rate FIR filters over doubles that keep their history between calls, filtering blocks
// directly or by fast convolution, or one sample at a time.

#include "primitives/core/Status.h"
#include "transforms/FFT.h"

#include <cstdint>

/// State tags: the characters of the tag from the most significant byte down.
enum : std::int32_t {
    kFIRTagSingleRate = 0x46493133, // "FI13"
    kFIRTagMultiRate = 0x46493135,  // "FI15"
};

/// The state of one filter: taps, history and the parts of fast convolution. Not shared
/// between calls that run at the same time.
struct FIRState {
    std::int32_t id;
    double *taps;      // reversed: taps[i] = caller's tap[len - 1 - i]
    double *delayLine; // 3 * len + 4 doubles of history and staged input
    std::int32_t len;
    std::int32_t upFactor;
    std::int32_t stageLimit;
    std::int32_t downFactor;
    std::int32_t headOutputs;
    FFTSpec *fftSpec;
    double *fftTaps;
    std::int32_t fftLength; // -1 without fast convolution
    std::int32_t delayIndex;
    std::int32_t *phaseTable;
    double *coefficients;
    std::int32_t mode1Taps;
    std::int32_t mode;
    std::int32_t historyLength;
    double *fftBlock;
    std::uint8_t *fftWork;
    std::int32_t fftWorkSize;
    std::int32_t owned;
};

extern "C" {

/// Builds a filter with len taps and the given history (history[0] the most recent past input;
/// null: silence).
PrimitiveStatus ippsFIRInitAlloc_64f(FIRState **state, const double *taps, std::int32_t len,
                                     const double *history);
/// Filters n samples, continuing the signal of the previous call; src and dst must not overlap.
PrimitiveStatus ippsFIR_64f(const double *src, double *dst, std::int32_t n, FIRState *state);
/// Filters one sample.
PrimitiveStatus ippsFIROne_64f(double src, double *dst, FIRState *state);
/// Releases a filter state.
PrimitiveStatus ippsFIRFree_64f(FIRState *state);
}

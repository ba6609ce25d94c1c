#include "primitives/iir/Iir.h"
#include "primitives/iir/IirState.h"

#include "primitives/core/Aligned.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

using namespace primitives;

namespace {

constexpr std::int64_t kTapsPerSection = 6;
constexpr std::int64_t kStoredPerSection = 5;

std::int64_t RoundUp16(std::int64_t bytes) {
    return (bytes + 15) & ~std::int64_t{15};
}

// Copies count delay values, or zeroes them when none are given.
void InitDelay(float *delay, const float *initial, std::int64_t count) {
    if (initial != nullptr) {
        std::copy_n(initial, count, delay);
    } else {
        std::fill_n(delay, count, 0.0f);
    }
}

// The tap times 1/a0, the reciprocal taken in extended precision.
float Normalised(float tap, long double inverse) {
    return static_cast<float>(tap * inverse);
}

IIRState32f *NewRecord(void *at, std::uint32_t identifier, float *taps, float *delay,
                       std::int32_t length, bool ownsMemory) {
    return new (at) IIRState32f{identifier, taps, delay, length, ownsMemory};
}

} // namespace

PrimitiveStatus ippsIIRInitAlloc_32f(IIRState32f **state, const float *taps, std::int32_t order,
                                     const float *delay) {
    if (state == nullptr || taps == nullptr) {
        return kPrimNullPtr;
    }
    if (order < 0) {
        return kPrimFilterOrderErr;
    }
    const std::int64_t n = order;
    const std::int64_t bytes =
        static_cast<std::int64_t>(kIIRHeaderBytes) + 4 * ((2 * n + 1) + (n + 1));
    std::uint8_t *block = bytes <= std::numeric_limits<std::int32_t>::max()
                              ? PrimAlignedAlloc_8u(static_cast<std::int32_t>(bytes))
                              : nullptr;
    // From here on every error leaves a null state, so a caller's later free cannot hit freed
    // memory.
    *state = nullptr;
    if (block == nullptr) {
        return kPrimNoMemory;
    }
    const float a0 = taps[n + 1];
    if (a0 == 0.0f) {
        PrimAlignedFree(block);
        return kPrimDivByZeroErr;
    }
    auto *stored = reinterpret_cast<float *>(block + kIIRHeaderBytes);
    const long double inverse = 1.0L / a0;
    for (std::int64_t j = 0; j <= n; ++j) {
        stored[j] = Normalised(taps[j], inverse); // b0..bN
    }
    for (std::int64_t j = 1; j <= n; ++j) {
        stored[n + j] = Normalised(taps[n + 1 + j], inverse); // a1..aN
    }
    float *line = stored + 2 * n + 1;
    InitDelay(line, delay, n);
    line[n] = 0.0f; // spare
    *state = NewRecord(block, kIIRArbitraryOrder, stored, line, order, true);
    return kPrimOk;
}

PrimitiveStatus ippsIIRGetStateSize_BiQuad_32f(std::int32_t sections, std::int32_t *size) {
    if (size == nullptr) {
        return kPrimNullPtr;
    }
    if (sections <= 0) {
        return kPrimFilterOrderErr;
    }
    const std::int64_t bytes =
        RoundUp16(20 * std::int64_t{sections}) + RoundUp16(8 * std::int64_t{sections}) + 64;
    if (bytes > std::numeric_limits<std::int32_t>::max()) {
        return kPrimFilterOrderErr; // more sections than a state can hold
    }
    *size = static_cast<std::int32_t>(bytes);
    return kPrimOk;
}

PrimitiveStatus ippsIIRInit_BiQuad_32f(IIRState32f **state, const float *taps,
                                       std::int32_t sections, const float *delay,
                                       std::uint8_t *buffer) {
    if (taps == nullptr || state == nullptr || buffer == nullptr) {
        return kPrimNullPtr;
    }
    if (sections <= 0) {
        return kPrimFilterOrderErr;
    }
    const std::int64_t s = sections;
    const auto address = reinterpret_cast<std::uintptr_t>(buffer);
    std::uint8_t *base = buffer + ((16 - address % 16) % 16);
    auto *stored = reinterpret_cast<float *>(base + kIIRHeaderBytes);
    auto *line =
        reinterpret_cast<float *>(base + kIIRHeaderBytes + RoundUp16(4 * kStoredPerSection * s));
    for (std::int64_t k = 0; k < s; ++k) {
        const float *given = taps + kTapsPerSection * k; // b0, b1, b2, a0, a1, a2
        if (given[3] == 0.0f || given[0] == 0.0f) {
            return kPrimDivByZeroErr;
        }
        const long double inverse = 1.0L / given[3];
        float *section = stored + kStoredPerSection * k;
        section[0] = Normalised(given[0], inverse);
        section[1] = Normalised(given[1], inverse);
        section[2] = Normalised(given[2], inverse);
        section[3] = Normalised(given[4], inverse);
        section[4] = Normalised(given[5], inverse);
    }
    InitDelay(line, delay, 2 * s);
    *state = NewRecord(base, kIIRBiquadCascade, stored, line, 2 * sections, false);
    return kPrimOk;
}

PrimitiveStatus ippsIIRFree_32f(IIRState32f *state) {
    if (state == nullptr) {
        return kPrimNullPtr;
    }
    if (state->Identifier != kIIRArbitraryOrder && state->Identifier != kIIRBiquadCascade) {
        return kPrimContextMismatch;
    }
    if (state->OwnsMemory) {
        state->Identifier = 0; // a stale second free then reports the wrong kind
        PrimAlignedFree(state);
    }
    return kPrimOk;
}

#pragma once

// Recursive filtering of float blocks with a caller-held state: one filter of any order in
// transposed direct form II, or a cascade of second-order sections.

#include "primitives/core/Status.h"

#include <cstdint>

/// A filter's normalised taps and delay line; opaque to callers.
struct IIRState32f;

extern "C" {

/// Allocates a filter of the given order from taps b0..bN, a0..aN and an optional delay line.
/// On any error after allocation *state is set to null.
PrimitiveStatus ippsIIRInitAlloc_32f(IIRState32f **state, const float *taps, std::int32_t order,
                                     const float *delay);
/// Builds a cascade of sections (b0, b1, b2, a0, a1, a2 each) inside the caller's buffer.
PrimitiveStatus ippsIIRInit_BiQuad_32f(IIRState32f **state, const float *taps,
                                       std::int32_t sections, const float *delay,
                                       std::uint8_t *buffer);
/// The buffer size ippsIIRInit_BiQuad_32f needs for the given number of sections.
PrimitiveStatus ippsIIRGetStateSize_BiQuad_32f(std::int32_t sections, std::int32_t *size);
/// Filters a block; the delay line carries over to the next block.
PrimitiveStatus ippsIIR_32f(const float *src, float *dst, std::int32_t len, IIRState32f *state);
/// Filters a block in place.
PrimitiveStatus ippsIIR_32f_I(float *srcDst, std::int32_t len, IIRState32f *state);
/// Releases an allocated state; a state built in a caller's buffer is left alone.
PrimitiveStatus ippsIIRFree_32f(IIRState32f *state);

} // extern "C"

#pragma once

#include <cstdint>

/// Result of every primitive: 0 success, negative error (outputs untouched), positive warning.
using PrimitiveStatus = std::int32_t;

/// The status values the primitives return.
enum : PrimitiveStatus {
    kPrimOk = 0,
    kPrimSqrtNegative = 3,      // warning: square root of a negative value
    kPrimDivByZero = 6,         // warning: division by zero
    kPrimLnZero = 7,            // warning: logarithm of zero
    kPrimLnNegative = 8,        // warning: logarithm of a negative value
    kPrimRegionOutside = 29,    // warning: source region misses the image, nothing done
    kPrimSizeErr = -6,          // a count, width or height <= 0
    kPrimNullPtr = -8,          // a required pointer is null
    kPrimNoMemory = -9,         // an allocation failed
    kPrimStepErr = -14,         // a row step <= 0
    kPrimFftOrderErr = -15,     // FFT order outside 0..30
    kPrimFftFlagErr = -16,      // FFT flag not 1, 2, 4 or 8
    kPrimContextMismatch = -17, // spec or state of the wrong kind
    kPrimInterpolationErr = -22,
    kPrimResizeFactorErr = -23,
    kPrimFirLenErr = -26,       // FIR tap count <= 0
    kPrimWindowParamErr = -39,  // Kaiser window parameter too large
    kPrimResizeTooSmall = -201, // resize result smaller than one pixel
    kPrimNotBuilt = -9999,      // own routine of a slot whose implementation has not landed
};

#pragma once

// The status every primitive returns, and its values.

#include <cstdint>

/// Result of every primitive: 0 success, negative error (outputs untouched), positive warning.
using PrimitiveStatus = std::int32_t;

/// The status values the primitives return.
enum : PrimitiveStatus {
    kPrimOk = 0,
    kPrimSqrtNegative = 3,        // warning: square root of a negative value
    kPrimDivByZero = 6,           // warning: division by zero
    kPrimLnZero = 7,              // warning: logarithm of zero
    kPrimLnNegative = 8,          // warning: logarithm of a negative value
    kPrimRegionOutside = 29,      // warning: source region misses the image, nothing done
    kPrimSizeErr = -6,            // a count, width or height <= 0
    kPrimPeriodRangeErr = -7,     // minimum period below 6 or not below the maximum
    kPrimNullPtr = -8,            // a required pointer is null
    kPrimNoMemory = -9,           // an allocation failed
    kPrimDivByZeroErr = -10,      // zero constant divisor, divisor too small or zero leading tap
    kPrimStepErr = -14,           // a row step <= 0
    kPrimFftOrderErr = -15,       // FFT order outside 0..30
    kPrimFftFlagErr = -16,        // FFT flag not 1, 2, 4 or 8
    kPrimContextMismatch = -17,   // spec or state of the wrong kind
    kPrimThresholdOrderErr = -18, // lower threshold level above the upper one
    kPrimThresholdNegative = -19, // negative threshold level
    kPrimMirrorAxisErr = -21,     // mirror axis not one of the three
    kPrimInterpolationErr = -22,  // interpolation mode not supported
    kPrimResizeFactorErr = -23,   // resize factor zero or negative
    kPrimFilterOrderErr = -25,    // filter order negative or no sections
    kPrimFirLenErr = -26,         // FIR tap count <= 0
    kPrimSamplePhaseErr = -30,    // sampling phase outside 0 .. factor - 1
    kPrimSampleFactorErr = -31,   // sampling factor zero or negative
    kPrimShiftErr = -32,          // negative shift count
    kPrimMagnitudeNegative = -38, // negative magnitude of a test signal
    kPrimWindowParamErr = -39,    // Kaiser window parameter too large
    kPrimTriangleAsymErr = -40,   // triangle asymmetry outside [-pi, pi)
    kPrimTrianglePhaseErr = -41,  // triangle phase outside [0, 2 pi)
    kPrimTriangleFreqErr = -42,   // triangle relative frequency outside [0, 0.5)
    kPrimTriangleMagnErr = -43,   // triangle magnitude not positive
    kPrimTonePhaseErr = -44,      // tone phase outside [0, 2 pi)
    kPrimToneFreqErr = -45,       // tone relative frequency outside [0, 0.5)
    kPrimToneMagnErr = -46,       // tone magnitude not positive
    kPrimAlphaTypeErr = -50,      // alpha composition type not one of the twelve
    kPrimLutLevelsErr = -106,     // fewer than two lookup-table levels
    kPrimBlockLengthErr = -119,   // block length unsuitable for the periodicity estimate
    kPrimResizeTooSmall = -201,   // resize result smaller than one pixel
};

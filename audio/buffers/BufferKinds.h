#pragma once

// The small enumerations the buffer operations take: threshold, autocorrelation and norm
// kinds. Each has a fixed underlying type, so any int a caller casts in is a valid value
// that the operations can map to a safe default.

namespace audio {

/// Which side of the level a threshold clips.
enum TSLThresholdType : int { ttGreaterThan, ttLessThan };
/// Scaling of an autocorrelation: none, by n, or lag k by n - k.
enum TSLAutoCorrType : int { actNormal, actBiased, actUnbiased };
/// Norm of a difference: sum of magnitudes, Euclidean, largest magnitude.
enum TSLNormType : int { ntL1Norm, ntL2Norm, ntCNorm };

/// The primitives' relation code of a threshold type.
constexpr int ThresholdRelation(TSLThresholdType AType) {
    return AType == ttGreaterThan ? 4 : 0;
}

/// Row of an autocorrelation kind in a table of the three routines; a value outside the
/// enumeration (a cast integer) is the plain autocorrelation rather than a read past the table.
constexpr int AutoCorrRow(TSLAutoCorrType AType) {
    return AType == actBiased || AType == actUnbiased ? int(AType) : int(actNormal);
}

} // namespace audio

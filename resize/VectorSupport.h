#pragma once

// Which vector forms the resize kernels run: none, AVX2 or AVX-512.

namespace resize {

/// Double lanes of the vector forms in use: 0 (scalar forms), 4 (AVX2) or 8 (AVX-512).
enum class ResizeVectorWidth { kNone = 0, kFour = 4, kEight = 8 };

/// The widest vector forms the processor runs, within the limit a test may have set.
ResizeVectorWidth ResizeVectors();

/// True when at least the four-lane forms are in use.
bool ResizeVectorsAvailable();

/// True when the eight-lane forms are in use and the processor permutes bytes across a whole
/// vector (AVX-512 VBMI).
bool ResizeByteShufflesAvailable();

/// Lets a test run narrower forms than the processor offers (kNone: the scalar forms); call it
/// before any resize starts.
void LimitResizeVectors(ResizeVectorWidth widest);

} // namespace resize

#pragma once

// Routines built twice, for AVX2 and the baseline, with the choice made at load time.

/// Builds a routine twice, for AVX2 and for the baseline, and picks one at load time: the
/// element loops are exact, so both builds give identical results. ThreadSanitizer builds keep
/// the baseline only: its runtime is not ready yet when the load-time choice runs. Clang builds
/// (fuzzing) keep it too: clang 14 clones no templates, rejects vector helpers shared by both
/// builds, and names the chooser so that callers in other files do not find it.
#if defined(__SANITIZE_THREAD__) || defined(__clang__)
#define SV_VECTOR_DISPATCH
#else
#define SV_VECTOR_DISPATCH [[gnu::target_clones("avx2", "default")]]
#endif

/// Element loops and the helpers around them are inlined into each build of a routine, so the
/// AVX2 build does not call a baseline copy.
#define SV_LOOP_INLINE [[gnu::always_inline]] inline

/// The same for a lambda that holds an element loop (placed after its parameter list).
#define SV_LAMBDA_INLINE __attribute__((always_inline))

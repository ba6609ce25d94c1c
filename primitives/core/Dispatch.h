#pragma once

/// Builds a routine twice, for AVX2 and for the baseline, and picks one at load time: the
/// element loops are exact, so both builds give identical results.
#define SV_VECTOR_DISPATCH [[gnu::target_clones("avx2", "default")]]

#pragma once

// The Lanczos weight table.

#include <cstdint>

namespace resize {

/// Entries of LanczosTable: the three-lobe Lanczos window sampled every 1/100 pixel on [0, 3].
inline constexpr int kLanczosTableSize = 301;

/// The window L(k / 100) = sinc(x) sinc(x / 3) for k = 0 ... 300, with exact zeros at 1, 2 and
/// 3 (entry 100 is -0.0), computed on first use: LanczosTable[k].
struct LanczosWindowTable {
    /// Entry k, 0 <= k <= 300.
    float operator[](int k) const { return data()[k]; }
    /// The 301 entries in order.
    const float *data() const;
};

/// The shared, read-only window table.
inline constexpr LanczosWindowTable LanczosTable{};

/// Six normalised weights per fraction, for the samples at offsets -2 ... 3 of each position's
/// integer index; writes 6 * count floats, nothing for count <= 0.
void BuildLanczosWeights(const float *fractions, std::int32_t count, float *weights);

} // namespace resize

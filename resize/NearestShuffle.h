#pragma once

// Nearest-neighbour rows built by byte shuffles, 64 destination bytes at a time.

#include "resize/WorkArray.h"

#include <cstddef>
#include <cstdint>

namespace resize {

/// For every 64-byte block of a packed destination row, which source bytes it takes: planned
/// once per resize from the column table, then applied to each distinct source row with one
/// masked load and one byte permutation per block (AVX-512 VBMI).
class NearestRowShuffle {
public:
    /// Plans rows of width pixels of pixelBytes bytes (elementBytes each), pixel j taken from
    /// source element columns[j]. Fails (and the kernel copies pixel by pixel) when the
    /// processor lacks the instructions, when the plan cannot be allocated, or when one block's
    /// source bytes span more than 64 bytes, as shrinking gives.
    NearestRowShuffle(const std::ptrdiff_t *columns, std::int32_t width, std::int32_t pixelBytes,
                      std::int32_t elementBytes);

    /// True when the plan can be applied.
    explicit operator bool() const { return ready_; }

    /// Writes the row built from `line` into each of the count destination rows.
    void Apply(const void *line, void *const *outs, std::int32_t count) const;

private:
    std::int64_t rowBytes_ = 0;
    std::int64_t blocks_ = 0;
    WorkArray<std::uint8_t> plan_; // per block: 64 source byte indices, base, load mask
    bool ready_ = false;
};

} // namespace resize

#pragma once

// The random generator behind the noise routines.

#include <cstdint>

namespace primitives {

/// A subtract-with-borrow lag generator combined with a congruential one, built from a seed.
/// All arithmetic wraps on 32-bit words.
class CombinedGenerator {
public:
    explicit CombinedGenerator(std::uint32_t seed)
        : lag_{seed * 475559465u + 924302730u, seed * 69069u + 1013904243u, seed} {}

    /// One step; returns the combined output word read as signed.
    std::int32_t Next() {
        auto t = static_cast<std::int32_t>(lag_[1] - lag_[0] - borrow_);
        borrow_ = t < 0 ? 1u : 0u;
        if (t < 0) {
            t = static_cast<std::int32_t>(static_cast<std::uint32_t>(t) - 18u);
        }
        lag_[0] = lag_[1];
        lag_[1] = lag_[2];
        lag_[2] = static_cast<std::uint32_t>(t);
        congruential_ = congruential_ * 69069u + 1013904243u;
        return static_cast<std::int32_t>(lag_[2] + congruential_);
    }

    /// The newest lag value, which the routines hand back as the next seed.
    std::uint32_t LastLag() const { return lag_[2]; }

private:
    std::uint32_t lag_[3]; // oldest first
    std::uint32_t borrow_ = 1;
    std::uint32_t congruential_ = 1131199209u;
};

} // namespace primitives

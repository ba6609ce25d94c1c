#pragma once

// Rounding of scaled integer results: shifts and quotients rounded to nearest, ties to even.

#include <algorithm>
#include <cstdint>

namespace primitives {

// Wide enough for every exact product and shifted quotient of 32-bit operands.
__extension__ typedef __int128 Int128;

/// v * 2^-s for 0 < s <= the shift limit of ScaleRound: rounded to nearest with ties to even
/// and clamped to [Lo, Hi], branch-free.
template <std::int64_t Lo, std::int64_t Hi, typename Wide>
constexpr Wide RoundShiftRight(Wide v, std::int32_t s) {
    const Wide halfBelow = (Wide{1} << (s - 1)) - 1; // loop-invariant: one add fewer per element
    return std::clamp<Wide>((v + halfBelow + ((v >> s) & 1)) >> s, Lo, Hi);
}

/// v * 2^-s rounded to nearest with ties to even, clamped to [Lo, Hi]. v is an exact result of
/// at most 62 bits in 64-bit arithmetic, or of at most 30 bits in 32-bit arithmetic (the 8-bit
/// and 16-bit element types), which keeps the hot loops in narrow vector lanes.
template <std::int64_t Lo, std::int64_t Hi, typename Wide>
constexpr Wide ScaleRound(Wide v, std::int32_t s) {
    constexpr std::int32_t kMaxShift = sizeof(Wide) == 8 ? 62 : 30; // |v| bound of each width
    if (s == 0)
        return std::clamp<Wide>(v, Lo, Hi);
    if (s > 0) {
        if (s > kMaxShift)
            return 0; // |v| <= 2^kMaxShift: at most a tie at one half, which goes to 0
        return RoundShiftRight<Lo, Hi>(v, s);
    }
    if (v == 0)
        return 0;
    if (s <= -32)
        return v < 0 ? Lo : Hi;
    // Clamping before the left shift gives the same result and cannot overflow.
    const std::int64_t clamped = std::clamp<std::int64_t>(v, Lo, Hi);
    return static_cast<Wide>(std::clamp<std::int64_t>(clamped * (std::int64_t{1} << -s), Lo, Hi));
}

/// The exact quotient num / den rounded to nearest with ties to even; den is not 0.
constexpr Int128 RoundedQuotient(Int128 num, Int128 den) {
    Int128 quotient = num / den;
    const Int128 remainder = num % den;
    const Int128 twiceRemainder = remainder < 0 ? -2 * remainder : 2 * remainder;
    const Int128 magnitude = den < 0 ? -den : den;
    if (twiceRemainder > magnitude || (twiceRemainder == magnitude && (quotient & 1)))
        quotient += (num < 0) == (den < 0) ? 1 : -1;
    return quotient;
}

/// dividend * 2^-s / divisor rounded to nearest with ties to even, clamped to [Lo, Hi];
/// divisor is not 0.
template <std::int64_t Lo, std::int64_t Hi>
constexpr std::int64_t ScaledQuotient(std::int64_t dividend, std::int64_t divisor, std::int32_t s) {
    if (dividend == 0)
        return 0;
    if (s < -62) // every nonzero quotient saturates by the signs of the operands
        return (dividend < 0) == (divisor < 0) ? Hi : Lo;
    if (s > 62)
        return 0;
    const Int128 num = static_cast<Int128>(dividend) * (s < 0 ? Int128{1} << -s : 1);
    const Int128 den = static_cast<Int128>(divisor) * (s > 0 ? Int128{1} << s : 1);
    const Int128 q = RoundedQuotient(num, den);
    return static_cast<std::int64_t>(q < Lo ? Lo : q > Hi ? Hi : q);
}

/// ScaledQuotient, except that a zero divisor gives 0 for a zero dividend and otherwise the
/// limit by the dividend's sign, and sets zeroDivisor.
template <std::int64_t Lo, std::int64_t Hi>
constexpr std::int64_t ScaledQuotientOrLimit(std::int64_t dividend, std::int64_t divisor,
                                             std::int32_t s, bool &zeroDivisor) {
    if (divisor != 0)
        return ScaledQuotient<Lo, Hi>(dividend, divisor, s);
    zeroDivisor = true;
    return dividend == 0 ? 0 : dividend < 0 ? Lo : Hi;
}

} // namespace primitives

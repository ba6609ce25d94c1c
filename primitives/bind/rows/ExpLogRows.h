#pragma once

// Slot rows of the exponential and logarithm family: X(binder, lookup, name, own routine).
// Own routines: placeholders until the family lands (swap each row to the routine and
// delete its placeholder).

#include "primitives/bind/SlotTypes.h"
#include "primitives/core/Complex.h"

#include <cstdint>

namespace pending {
inline constexpr NotBuilt<PrimitiveStatus(double *, std::int32_t)> ippsExp_64f_I{};
inline constexpr NotBuilt<PrimitiveStatus(const double *, double *, std::int32_t)> ippsExp_64f{};
inline constexpr NotBuilt<PrimitiveStatus(double *, std::int32_t)> ippsLn_64f_I{};
inline constexpr NotBuilt<PrimitiveStatus(const double *, double *, std::int32_t)> ippsLn_64f{};
} // namespace pending

#define SV_EXPLOG_ROWS(X)                                                                          \
    X(vector, Signal, ippsExp_64f_I, pending::ippsExp_64f_I)                                       \
    X(vector, Signal, ippsExp_64f, pending::ippsExp_64f)                                           \
    X(vector, Signal, ippsLn_64f_I, pending::ippsLn_64f_I)                                         \
    X(vector, Signal, ippsLn_64f, pending::ippsLn_64f)

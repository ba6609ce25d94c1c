#pragma once

// Slot rows of the eight-bit colour image family: X(binder, lookup, name, own routine).
// Own routines: placeholders until the family lands (swap each row to the routine and
// delete its placeholder).

#include "primitives/bind/SlotTypes.h"
#include "primitives/core/Complex.h"

#include <cstdint>

namespace pending {
inline constexpr NotBuilt<PrimitiveStatus(std::uint8_t *, std::int32_t, std::int32_t, std::int32_t,
                                          std::int32_t)>
    ippiMirror_8u_C3IR{};
inline constexpr NotBuilt<PrimitiveStatus(const std::uint8_t *, std::int32_t, const std::uint8_t *,
                                          std::int32_t, std::uint8_t *, std::int32_t, std::int32_t,
                                          std::int32_t, std::int32_t)>
    ippiAlphaComp_8u_AC4R{};
inline constexpr NotBuilt<PrimitiveStatus(const std::uint8_t *, std::int32_t, std::uint8_t *,
                                          std::int32_t, std::int32_t, std::int32_t)>
    ippiCopy_8u_C4R{};
inline constexpr NotBuilt<PrimitiveStatus(const std::uint8_t *, std::uint8_t *, std::int32_t,
                                          std::int32_t, std::int32_t)>
    ippiSet_8u_C4R{};
inline constexpr NotBuilt<PrimitiveStatus(
    const std::uint8_t *, std::int32_t, std::uint8_t *, std::int32_t, std::int32_t, std::int32_t,
    const std::int32_t *const *, const std::int32_t *const *, const std::int32_t *)>
    ippiLUT_Linear_8u_C4R{};
inline constexpr NotBuilt<PrimitiveStatus(const std::uint8_t *, std::int32_t, std::uint8_t *,
                                          std::int32_t, std::int32_t, std::int32_t, std::int32_t)>
    ippiMirror_8u_C4R{};
inline constexpr NotBuilt<PrimitiveStatus(const std::uint8_t *, std::int32_t, std::uint8_t *,
                                          std::int32_t, std::int32_t, std::int32_t, std::int32_t)>
    ippiMirror_8u_C3R{};
} // namespace pending

#define SV_IMAGE8_ROWS(X)                                                                          \
    X(vector, Image, ippiMirror_8u_C3IR, pending::ippiMirror_8u_C3IR)                              \
    X(vector, Image, ippiAlphaComp_8u_AC4R, pending::ippiAlphaComp_8u_AC4R)                        \
    X(vector, Image, ippiCopy_8u_C4R, pending::ippiCopy_8u_C4R)                                    \
    X(vector, Image, ippiSet_8u_C4R, pending::ippiSet_8u_C4R)                                      \
    X(vector, Image, ippiLUT_Linear_8u_C4R, pending::ippiLUT_Linear_8u_C4R)                        \
    X(vector, Image, ippiMirror_8u_C4R, pending::ippiMirror_8u_C4R)                                \
    X(vector, Image, ippiMirror_8u_C3R, pending::ippiMirror_8u_C3R)                                \
    X(misc, Image, ippiSet_8u_C4R, pending::ippiSet_8u_C4R)

#pragma once

// Slot rows of the image resizing: X(binder, lookup, name, own routine).
// Own routines: placeholders until the family lands (swap each row to the routine and
// delete its placeholder).

#include "primitives/bind/SlotTypes.h"
#include "primitives/core/Complex.h"

#include <cstdint>

namespace pending {
inline constexpr NotBuilt<PrimitiveStatus(const std::uint8_t *, std::int32_t, std::int32_t,
                                          std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                          std::int32_t, std::uint8_t *, std::int32_t, std::int32_t,
                                          std::int32_t, double, double, std::int32_t)>
    ippiResize_8u_C3R{};
inline constexpr NotBuilt<PrimitiveStatus(const std::uint8_t *, std::int32_t, std::int32_t,
                                          std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                          std::int32_t, std::uint8_t *, std::int32_t, std::int32_t,
                                          std::int32_t, double, double, std::int32_t)>
    ippiResize_8u_C4R{};
inline constexpr NotBuilt<PrimitiveStatus(const std::uint8_t *, std::int32_t, std::int32_t,
                                          std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                          std::int32_t, std::uint8_t *, std::int32_t, std::int32_t,
                                          std::int32_t, double, double, std::int32_t)>
    ippiResize_8u_C1R{};
inline constexpr NotBuilt<PrimitiveStatus(const std::uint16_t *, std::int32_t, std::int32_t,
                                          std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                          std::int32_t, std::uint16_t *, std::int32_t, std::int32_t,
                                          std::int32_t, double, double, std::int32_t)>
    ippiResize_16u_C1R{};
inline constexpr NotBuilt<PrimitiveStatus(
    const std::uint8_t *, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
    std::int32_t, std::int32_t, std::uint8_t *, std::int32_t, std::int32_t, std::int32_t, double,
    double, double, double, std::int32_t)>
    ippiResizeCenter_8u_C4R{};
} // namespace pending

#define SV_RESIZE_ROWS(X)                                                                          \
    X(resize, Image, ippiResize_8u_C3R, pending::ippiResize_8u_C3R)                                \
    X(resize, Image, ippiResize_8u_C4R, pending::ippiResize_8u_C4R)                                \
    X(resize, Image, ippiResize_8u_C1R, pending::ippiResize_8u_C1R)                                \
    X(resize, Image, ippiResize_16u_C1R, pending::ippiResize_16u_C1R)                              \
    X(resize, Image, ippiResizeCenter_8u_C4R, pending::ippiResizeCenter_8u_C4R)

#pragma once

// Slot rows of the audio-buffer integer and image family: X(binder, lookup, name, own routine).
// Own routines: placeholders until the family lands (swap each row to the routine and
// delete its placeholder).

#include "primitives/bind/SlotTypes.h"
#include "primitives/core/Complex.h"

#include <cstdint>

namespace pending {
inline constexpr NotBuilt<PrimitiveStatus(const std::uint8_t *, std::int32_t, std::uint8_t *,
                                          std::int32_t, std::int32_t, std::int32_t, std::int32_t)>
    ippiAdd_8u_C1IRSfs{};
inline constexpr NotBuilt<PrimitiveStatus(const std::int16_t *, std::int32_t, std::int16_t *,
                                          std::int32_t, std::int32_t, std::int32_t, std::int32_t)>
    ippiAdd_16s_C1IRSfs{};
inline constexpr NotBuilt<PrimitiveStatus(const std::uint8_t *, std::int32_t, std::uint8_t *,
                                          std::int32_t, std::int32_t, std::int32_t, std::int32_t)>
    ippiSub_8u_C1IRSfs{};
inline constexpr NotBuilt<PrimitiveStatus(const std::int16_t *, std::int32_t, std::int16_t *,
                                          std::int32_t, std::int32_t, std::int32_t, std::int32_t)>
    ippiSub_16s_C1IRSfs{};
inline constexpr NotBuilt<PrimitiveStatus(const std::uint8_t *, std::int32_t, std::uint8_t *,
                                          std::int32_t, std::int32_t, std::int32_t, std::int32_t)>
    ippiMul_8u_C1IRSfs{};
inline constexpr NotBuilt<PrimitiveStatus(const std::int16_t *, std::int32_t, std::int16_t *,
                                          std::int32_t, std::int32_t, std::int32_t, std::int32_t)>
    ippiMul_16s_C1IRSfs{};
inline constexpr NotBuilt<PrimitiveStatus(const std::uint8_t *, std::int32_t, std::uint8_t *,
                                          std::int32_t, std::int32_t, std::int32_t, std::int32_t)>
    ippiDiv_8u_C1IRSfs{};
inline constexpr NotBuilt<PrimitiveStatus(const std::int16_t *, std::int32_t, std::int16_t *,
                                          std::int32_t, std::int32_t, std::int32_t, std::int32_t)>
    ippiDiv_16s_C1IRSfs{};
inline constexpr NotBuilt<PrimitiveStatus(std::int16_t, std::int16_t *, std::int32_t, std::int32_t)>
    ippsDivC_16s_ISfs{};
inline constexpr NotBuilt<PrimitiveStatus(const std::int16_t *, std::int16_t, std::int16_t *,
                                          std::int32_t, std::int32_t)>
    ippsDivC_16s_Sfs{};
inline constexpr NotBuilt<PrimitiveStatus(const std::uint16_t *, std::int32_t, std::uint8_t *,
                                          std::int32_t, std::int32_t, std::int32_t, std::int32_t)>
    ippiScale_16u8u_C1R{};
inline constexpr NotBuilt<PrimitiveStatus(const std::uint8_t *, std::int32_t, std::uint16_t *,
                                          std::int32_t, std::int32_t, std::int32_t)>
    ippiScale_8u16u_C1R{};
inline constexpr NotBuilt<PrimitiveStatus(std::uint8_t, std::uint8_t *, std::int32_t, std::int32_t,
                                          std::int32_t)>
    ippiSet_8u_C1R{};
inline constexpr NotBuilt<PrimitiveStatus(std::int16_t, std::int16_t *, std::int32_t, std::int32_t,
                                          std::int32_t)>
    ippiSet_16s_C1R{};
inline constexpr NotBuilt<PrimitiveStatus(std::int32_t, std::int32_t *, std::int32_t, std::int32_t,
                                          std::int32_t)>
    ippiSet_32s_C1R{};
inline constexpr NotBuilt<PrimitiveStatus(std::uint8_t, std::uint8_t *, std::int32_t, std::int32_t)>
    ippsAddC_8u_ISfs{};
inline constexpr NotBuilt<PrimitiveStatus(const std::uint8_t *, std::uint8_t, std::uint8_t *,
                                          std::int32_t, std::int32_t)>
    ippsAddC_8u_Sfs{};
inline constexpr NotBuilt<PrimitiveStatus(std::int16_t, std::int16_t *, std::int32_t, std::int32_t)>
    ippsAddC_16s_ISfs{};
inline constexpr NotBuilt<PrimitiveStatus(const std::int16_t *, std::int16_t, std::int16_t *,
                                          std::int32_t, std::int32_t)>
    ippsAddC_16s_Sfs{};
inline constexpr NotBuilt<PrimitiveStatus(std::uint8_t, std::uint8_t *, std::int32_t, std::int32_t,
                                          std::int32_t, std::int32_t)>
    ippiAddC_8u_C1IRSfs{};
inline constexpr NotBuilt<PrimitiveStatus(const std::uint8_t *, std::int32_t, std::uint8_t,
                                          std::uint8_t *, std::int32_t, std::int32_t, std::int32_t,
                                          std::int32_t)>
    ippiAddC_8u_C1RSfs{};
inline constexpr NotBuilt<PrimitiveStatus(std::int16_t, std::int16_t *, std::int32_t, std::int32_t,
                                          std::int32_t, std::int32_t)>
    ippiAddC_16s_C1IRSfs{};
inline constexpr NotBuilt<PrimitiveStatus(const std::int16_t *, std::int32_t, std::int16_t,
                                          std::int16_t *, std::int32_t, std::int32_t, std::int32_t,
                                          std::int32_t)>
    ippiAddC_16s_C1RSfs{};
inline constexpr NotBuilt<PrimitiveStatus(std::uint8_t, std::uint8_t *, std::int32_t, std::int32_t)>
    ippsSubC_8u_ISfs{};
inline constexpr NotBuilt<PrimitiveStatus(const std::uint8_t *, std::uint8_t, std::uint8_t *,
                                          std::int32_t, std::int32_t)>
    ippsSubC_8u_Sfs{};
inline constexpr NotBuilt<PrimitiveStatus(std::int16_t, std::int16_t *, std::int32_t, std::int32_t)>
    ippsSubC_16s_ISfs{};
inline constexpr NotBuilt<PrimitiveStatus(const std::int16_t *, std::int16_t, std::int16_t *,
                                          std::int32_t, std::int32_t)>
    ippsSubC_16s_Sfs{};
inline constexpr NotBuilt<PrimitiveStatus(std::uint8_t, std::uint8_t *, std::int32_t, std::int32_t,
                                          std::int32_t, std::int32_t)>
    ippiSubC_8u_C1IRSfs{};
inline constexpr NotBuilt<PrimitiveStatus(const std::uint8_t *, std::int32_t, std::uint8_t,
                                          std::uint8_t *, std::int32_t, std::int32_t, std::int32_t,
                                          std::int32_t)>
    ippiSubC_8u_C1RSfs{};
inline constexpr NotBuilt<PrimitiveStatus(std::int16_t, std::int16_t *, std::int32_t, std::int32_t,
                                          std::int32_t, std::int32_t)>
    ippiSubC_16s_C1IRSfs{};
inline constexpr NotBuilt<PrimitiveStatus(const std::int16_t *, std::int32_t, std::int16_t,
                                          std::int16_t *, std::int32_t, std::int32_t, std::int32_t,
                                          std::int32_t)>
    ippiSubC_16s_C1RSfs{};
inline constexpr NotBuilt<PrimitiveStatus(std::uint8_t, std::uint8_t *, std::int32_t, std::int32_t)>
    ippsMulC_8u_ISfs{};
inline constexpr NotBuilt<PrimitiveStatus(const std::uint8_t *, std::uint8_t, std::uint8_t *,
                                          std::int32_t, std::int32_t)>
    ippsMulC_8u_Sfs{};
inline constexpr NotBuilt<PrimitiveStatus(std::int16_t, std::int16_t *, std::int32_t, std::int32_t)>
    ippsMulC_16s_ISfs{};
inline constexpr NotBuilt<PrimitiveStatus(const std::int16_t *, std::int16_t, std::int16_t *,
                                          std::int32_t, std::int32_t)>
    ippsMulC_16s_Sfs{};
inline constexpr NotBuilt<PrimitiveStatus(std::uint8_t, std::uint8_t *, std::int32_t, std::int32_t,
                                          std::int32_t, std::int32_t)>
    ippiMulC_8u_C1IRSfs{};
inline constexpr NotBuilt<PrimitiveStatus(const std::uint8_t *, std::int32_t, std::uint8_t,
                                          std::uint8_t *, std::int32_t, std::int32_t, std::int32_t,
                                          std::int32_t)>
    ippiMulC_8u_C1RSfs{};
inline constexpr NotBuilt<PrimitiveStatus(std::int16_t, std::int16_t *, std::int32_t, std::int32_t,
                                          std::int32_t, std::int32_t)>
    ippiMulC_16s_C1IRSfs{};
inline constexpr NotBuilt<PrimitiveStatus(const std::int16_t *, std::int32_t, std::int16_t,
                                          std::int16_t *, std::int32_t, std::int32_t, std::int32_t,
                                          std::int32_t)>
    ippiMulC_16s_C1RSfs{};
inline constexpr NotBuilt<PrimitiveStatus(const std::uint8_t *, std::uint8_t, std::uint8_t *,
                                          std::int32_t, std::int32_t)>
    ippsDivC_8u_Sfs{};
inline constexpr NotBuilt<PrimitiveStatus(std::uint8_t, std::uint8_t *, std::int32_t, std::int32_t,
                                          std::int32_t, std::int32_t)>
    ippiDivC_8u_C1IRSfs{};
inline constexpr NotBuilt<PrimitiveStatus(const std::uint8_t *, std::int32_t, std::uint8_t,
                                          std::uint8_t *, std::int32_t, std::int32_t, std::int32_t,
                                          std::int32_t)>
    ippiDivC_8u_C1RSfs{};
inline constexpr NotBuilt<PrimitiveStatus(std::int16_t, std::int16_t *, std::int32_t, std::int32_t,
                                          std::int32_t, std::int32_t)>
    ippiDivC_16s_C1IRSfs{};
inline constexpr NotBuilt<PrimitiveStatus(const std::int16_t *, std::int32_t, std::int16_t,
                                          std::int16_t *, std::int32_t, std::int32_t, std::int32_t,
                                          std::int32_t)>
    ippiDivC_16s_C1RSfs{};
inline constexpr NotBuilt<PrimitiveStatus(const std::uint8_t *, std::int32_t, std::uint8_t *,
                                          std::int32_t, std::int32_t, std::int32_t)>
    ippiCopy_8u_C1R{};
inline constexpr NotBuilt<PrimitiveStatus(const std::int16_t *, std::int32_t, std::int16_t *,
                                          std::int32_t, std::int32_t, std::int32_t)>
    ippiCopy_16s_C1R{};
inline constexpr NotBuilt<PrimitiveStatus(const std::uint8_t *, std::int32_t, std::int16_t *,
                                          std::int32_t, std::int32_t, std::int32_t)>
    ippiScale_8u16s_C1R{};
inline constexpr NotBuilt<PrimitiveStatus(const std::uint8_t *, std::int32_t, std::int32_t *,
                                          std::int32_t, std::int32_t, std::int32_t)>
    ippiScale_8u32s_C1R{};
inline constexpr NotBuilt<PrimitiveStatus(const std::int16_t *, std::int32_t, std::uint8_t *,
                                          std::int32_t, std::int32_t, std::int32_t, std::int32_t)>
    ippiScale_16s8u_C1R{};
inline constexpr NotBuilt<PrimitiveStatus(const std::int32_t *, std::int32_t, std::uint8_t *,
                                          std::int32_t, std::int32_t, std::int32_t, std::int32_t)>
    ippiScale_32s8u_C1R{};
} // namespace pending

#define SV_AUDIOBUFFER_ROWS(X)                                                                     \
    X(integer, Image, ippiAdd_8u_C1IRSfs, pending::ippiAdd_8u_C1IRSfs)                             \
    X(integer, Image, ippiAdd_16s_C1IRSfs, pending::ippiAdd_16s_C1IRSfs)                           \
    X(integer, Image, ippiSub_8u_C1IRSfs, pending::ippiSub_8u_C1IRSfs)                             \
    X(integer, Image, ippiSub_16s_C1IRSfs, pending::ippiSub_16s_C1IRSfs)                           \
    X(integer, Image, ippiMul_8u_C1IRSfs, pending::ippiMul_8u_C1IRSfs)                             \
    X(integer, Image, ippiMul_16s_C1IRSfs, pending::ippiMul_16s_C1IRSfs)                           \
    X(integer, Image, ippiDiv_8u_C1IRSfs, pending::ippiDiv_8u_C1IRSfs)                             \
    X(integer, Image, ippiDiv_16s_C1IRSfs, pending::ippiDiv_16s_C1IRSfs)                           \
    X(integer, Signal, ippsDivC_16s_ISfs, pending::ippsDivC_16s_ISfs)                              \
    X(integer, Signal, ippsDivC_16s_Sfs, pending::ippsDivC_16s_Sfs)                                \
    X(integer, Signal, ippiScale_16u8u_C1R, pending::ippiScale_16u8u_C1R)                          \
    X(integer, Signal, ippiScale_8u16u_C1R, pending::ippiScale_8u16u_C1R)                          \
    X(integer, Image, ippiSet_8u_C1R, pending::ippiSet_8u_C1R)                                     \
    X(integer, Image, ippiSet_16s_C1R, pending::ippiSet_16s_C1R)                                   \
    X(integer, Image, ippiSet_32s_C1R, pending::ippiSet_32s_C1R)                                   \
    X(integer, Signal, ippsAddC_8u_ISfs, pending::ippsAddC_8u_ISfs)                                \
    X(integer, Signal, ippsAddC_8u_Sfs, pending::ippsAddC_8u_Sfs)                                  \
    X(integer, Signal, ippsAddC_16s_ISfs, pending::ippsAddC_16s_ISfs)                              \
    X(integer, Signal, ippsAddC_16s_Sfs, pending::ippsAddC_16s_Sfs)                                \
    X(integer, Image, ippiAddC_8u_C1IRSfs, pending::ippiAddC_8u_C1IRSfs)                           \
    X(integer, Image, ippiAddC_8u_C1RSfs, pending::ippiAddC_8u_C1RSfs)                             \
    X(integer, Image, ippiAddC_16s_C1IRSfs, pending::ippiAddC_16s_C1IRSfs)                         \
    X(integer, Image, ippiAddC_16s_C1RSfs, pending::ippiAddC_16s_C1RSfs)                           \
    X(integer, Signal, ippsSubC_8u_ISfs, pending::ippsSubC_8u_ISfs)                                \
    X(integer, Signal, ippsSubC_8u_Sfs, pending::ippsSubC_8u_Sfs)                                  \
    X(integer, Signal, ippsSubC_16s_ISfs, pending::ippsSubC_16s_ISfs)                              \
    X(integer, Signal, ippsSubC_16s_Sfs, pending::ippsSubC_16s_Sfs)                                \
    X(integer, Image, ippiSubC_8u_C1IRSfs, pending::ippiSubC_8u_C1IRSfs)                           \
    X(integer, Image, ippiSubC_8u_C1RSfs, pending::ippiSubC_8u_C1RSfs)                             \
    X(integer, Image, ippiSubC_16s_C1IRSfs, pending::ippiSubC_16s_C1IRSfs)                         \
    X(integer, Image, ippiSubC_16s_C1RSfs, pending::ippiSubC_16s_C1RSfs)                           \
    X(integer, Signal, ippsMulC_8u_ISfs, pending::ippsMulC_8u_ISfs)                                \
    X(integer, Signal, ippsMulC_8u_Sfs, pending::ippsMulC_8u_Sfs)                                  \
    X(integer, Signal, ippsMulC_16s_ISfs, pending::ippsMulC_16s_ISfs)                              \
    X(integer, Signal, ippsMulC_16s_Sfs, pending::ippsMulC_16s_Sfs)                                \
    X(integer, Image, ippiMulC_8u_C1IRSfs, pending::ippiMulC_8u_C1IRSfs)                           \
    X(integer, Image, ippiMulC_8u_C1RSfs, pending::ippiMulC_8u_C1RSfs)                             \
    X(integer, Image, ippiMulC_16s_C1IRSfs, pending::ippiMulC_16s_C1IRSfs)                         \
    X(integer, Image, ippiMulC_16s_C1RSfs, pending::ippiMulC_16s_C1RSfs)                           \
    X(integer, Image, ippsDivC_8u_Sfs, pending::ippsDivC_8u_Sfs)                                   \
    X(integer, Image, ippiDivC_8u_C1IRSfs, pending::ippiDivC_8u_C1IRSfs)                           \
    X(integer, Image, ippiDivC_8u_C1RSfs, pending::ippiDivC_8u_C1RSfs)                             \
    X(integer, Image, ippiDivC_16s_C1IRSfs, pending::ippiDivC_16s_C1IRSfs)                         \
    X(integer, Image, ippiDivC_16s_C1RSfs, pending::ippiDivC_16s_C1RSfs)                           \
    X(integer, Image, ippiCopy_8u_C1R, pending::ippiCopy_8u_C1R)                                   \
    X(integer, Image, ippiCopy_16s_C1R, pending::ippiCopy_16s_C1R)                                 \
    X(integer, Image, ippiScale_8u16s_C1R, pending::ippiScale_8u16s_C1R)                           \
    X(integer, Image, ippiScale_8u32s_C1R, pending::ippiScale_8u32s_C1R)                           \
    X(integer, Image, ippiScale_16s8u_C1R, pending::ippiScale_16s8u_C1R)                           \
    X(integer, Image, ippiScale_32s8u_C1R, pending::ippiScale_32s8u_C1R)

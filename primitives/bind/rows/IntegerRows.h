#pragma once

// Slot rows of the scaled integer family: X(binder, lookup, name, own routine).
// Own routines: placeholders until the family lands (swap each row to the routine and
// delete its placeholder).

#include "primitives/bind/SlotTypes.h"
#include "primitives/core/Complex.h"

#include <cstdint>

namespace pending {
inline constexpr NotBuilt<PrimitiveStatus(std::uint32_t, std::uint32_t *, std::int32_t)>
    ippsAndC_32u_I{};
inline constexpr NotBuilt<PrimitiveStatus(std::uint32_t, std::uint32_t *, std::int32_t)>
    ippsOrC_32u_I{};
inline constexpr NotBuilt<PrimitiveStatus(const std::uint32_t *, std::uint32_t *, std::int32_t)>
    ippsOr_32u_I{};
inline constexpr NotBuilt<PrimitiveStatus(std::uint32_t, std::uint32_t *, std::int32_t)>
    ippsXorC_32u_I{};
inline constexpr NotBuilt<PrimitiveStatus(const std::uint32_t *, std::uint32_t *, std::int32_t)>
    ippsXor_32u_I{};
inline constexpr NotBuilt<PrimitiveStatus(const std::uint32_t *, std::uint32_t *, std::int32_t)>
    ippsAnd_32u_I{};
inline constexpr NotBuilt<PrimitiveStatus(std::int32_t, std::int32_t *, std::int32_t, std::int32_t)>
    ippsSubC_32s_ISfs{};
inline constexpr NotBuilt<PrimitiveStatus(std::int32_t, std::int32_t *, std::int32_t, std::int32_t)>
    ippsAddC_32s_ISfs{};
inline constexpr NotBuilt<PrimitiveStatus(const std::int32_t *, std::int32_t, std::int32_t *,
                                          std::int32_t, std::int32_t)>
    ippsAddC_32s_Sfs{};
inline constexpr NotBuilt<PrimitiveStatus(const std::uint32_t *, std::uint32_t, std::uint32_t *,
                                          std::int32_t)>
    ippsAndC_32u{};
inline constexpr NotBuilt<PrimitiveStatus(const std::int32_t *, std::int32_t *, std::int32_t,
                                          std::int32_t)>
    ippsAdd_32s_ISfs{};
inline constexpr NotBuilt<PrimitiveStatus(std::int32_t, std::int32_t *, std::int32_t, std::int32_t)>
    ippsMulC_32s_ISfs{};
inline constexpr NotBuilt<PrimitiveStatus(const std::uint8_t *, std::uint8_t *, std::int32_t,
                                          std::int32_t)>
    ippsAdd_8u_ISfs{};
inline constexpr NotBuilt<PrimitiveStatus(const std::int32_t *, std::int32_t *, std::int32_t,
                                          std::int32_t)>
    ippsDiv_32s_ISfs{};
inline constexpr NotBuilt<PrimitiveStatus(const std::int32_t *, std::int32_t *, std::int32_t,
                                          std::int32_t)>
    ippsMul_32s_ISfs{};
inline constexpr NotBuilt<PrimitiveStatus(const std::uint8_t *, std::uint8_t *, std::int32_t,
                                          std::int32_t)>
    ippsMul_8u_ISfs{};
inline constexpr NotBuilt<PrimitiveStatus(const std::int32_t *, std::int32_t *, std::int32_t,
                                          std::int32_t)>
    ippsSub_32s_ISfs{};
inline constexpr NotBuilt<PrimitiveStatus(const std::uint8_t *, std::uint8_t *, std::int32_t,
                                          std::int32_t)>
    ippsSub_8u_ISfs{};
inline constexpr NotBuilt<PrimitiveStatus(const std::int32_t *, std::int32_t, std::int32_t *,
                                          std::int32_t, std::int32_t)>
    ippsSubC_32s_Sfs{};
inline constexpr NotBuilt<PrimitiveStatus(const std::int32_t *, std::int32_t, std::int32_t *,
                                          std::int32_t, std::int32_t)>
    ippsSubCRev_32s_Sfs{};
inline constexpr NotBuilt<PrimitiveStatus(const std::int32_t *, std::int32_t, std::int32_t *,
                                          std::int32_t, std::int32_t)>
    ippsMulC_32s_Sfs{};
inline constexpr NotBuilt<PrimitiveStatus(const std::uint32_t *, std::uint32_t, std::uint32_t *,
                                          std::int32_t)>
    ippsOrC_32u{};
inline constexpr NotBuilt<PrimitiveStatus(const std::uint32_t *, std::uint32_t, std::uint32_t *,
                                          std::int32_t)>
    ippsXorC_32u{};
inline constexpr NotBuilt<PrimitiveStatus(const std::int32_t *, std::int32_t, std::int32_t *,
                                          std::int32_t)>
    ippsLShiftC_32s{};
inline constexpr NotBuilt<PrimitiveStatus(const std::int32_t *, std::int32_t, std::int32_t *,
                                          std::int32_t)>
    ippsRShiftC_32s{};
inline constexpr NotBuilt<PrimitiveStatus(std::int32_t, std::int32_t *, std::int32_t)>
    ippsLShiftC_32s_I{};
inline constexpr NotBuilt<PrimitiveStatus(std::int32_t, std::int32_t *, std::int32_t)>
    ippsRShiftC_32s_I{};
inline constexpr NotBuilt<PrimitiveStatus(std::int32_t, std::int32_t *, std::int32_t, std::int32_t)>
    ippsSubCRev_32s_ISfs{};
inline constexpr NotBuilt<PrimitiveStatus(std::int32_t *, std::int32_t, std::int32_t)>
    ippsThreshold_LT_32s_I{};
inline constexpr NotBuilt<PrimitiveStatus(std::int32_t *, std::int32_t, std::int32_t)>
    ippsThreshold_GT_32s_I{};
} // namespace pending

#define SV_INTEGER_ROWS(X)                                                                         \
    X(vector, Signal, ippsAndC_32u_I, pending::ippsAndC_32u_I)                                     \
    X(vector, Signal, ippsOrC_32u_I, pending::ippsOrC_32u_I)                                       \
    X(vector, Signal, ippsOr_32u_I, pending::ippsOr_32u_I)                                         \
    X(vector, Signal, ippsXorC_32u_I, pending::ippsXorC_32u_I)                                     \
    X(vector, Signal, ippsXor_32u_I, pending::ippsXor_32u_I)                                       \
    X(vector, Signal, ippsAnd_32u_I, pending::ippsAnd_32u_I)                                       \
    X(vector, Signal, ippsSubC_32s_ISfs, pending::ippsSubC_32s_ISfs)                               \
    X(vector, Signal, ippsAddC_32s_ISfs, pending::ippsAddC_32s_ISfs)                               \
    X(vector, Signal, ippsAddC_32s_Sfs, pending::ippsAddC_32s_Sfs)                                 \
    X(vector, Signal, ippsAndC_32u, pending::ippsAndC_32u)                                         \
    X(vector, Signal, ippsAdd_32s_ISfs, pending::ippsAdd_32s_ISfs)                                 \
    X(vector, Signal, ippsMulC_32s_ISfs, pending::ippsMulC_32s_ISfs)                               \
    X(vector, Signal, ippsAdd_8u_ISfs, pending::ippsAdd_8u_ISfs)                                   \
    X(vector, Signal, ippsDiv_32s_ISfs, pending::ippsDiv_32s_ISfs)                                 \
    X(vector, Signal, ippsMul_32s_ISfs, pending::ippsMul_32s_ISfs)                                 \
    X(vector, Signal, ippsMul_8u_ISfs, pending::ippsMul_8u_ISfs)                                   \
    X(vector, Signal, ippsSub_32s_ISfs, pending::ippsSub_32s_ISfs)                                 \
    X(vector, Signal, ippsSub_8u_ISfs, pending::ippsSub_8u_ISfs)                                   \
    X(vector, Signal, ippsSubC_32s_Sfs, pending::ippsSubC_32s_Sfs)                                 \
    X(vector, Signal, ippsSubCRev_32s_Sfs, pending::ippsSubCRev_32s_Sfs)                           \
    X(vector, Signal, ippsMulC_32s_Sfs, pending::ippsMulC_32s_Sfs)                                 \
    X(vector, Signal, ippsOrC_32u, pending::ippsOrC_32u)                                           \
    X(vector, Signal, ippsXorC_32u, pending::ippsXorC_32u)                                         \
    X(vector, Signal, ippsLShiftC_32s, pending::ippsLShiftC_32s)                                   \
    X(vector, Signal, ippsRShiftC_32s, pending::ippsRShiftC_32s)                                   \
    X(vector, Signal, ippsLShiftC_32s_I, pending::ippsLShiftC_32s_I)                               \
    X(vector, Signal, ippsRShiftC_32s_I, pending::ippsRShiftC_32s_I)                               \
    X(misc, Signal, ippsSubCRev_32s_ISfs, pending::ippsSubCRev_32s_ISfs)                           \
    X(misc, Signal, ippsThreshold_LT_32s_I, pending::ippsThreshold_LT_32s_I)                       \
    X(misc, Signal, ippsThreshold_GT_32s_I, pending::ippsThreshold_GT_32s_I)

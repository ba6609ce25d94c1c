#pragma once

// Slot rows of the conversion family: X(binder, lookup, name, own routine).
// Own routines: placeholders until the family lands (swap each row to the routine and
// delete its placeholder).

#include "primitives/bind/SlotTypes.h"
#include "primitives/core/Complex.h"

#include <cstdint>

namespace pending {
inline constexpr NotBuilt<PrimitiveStatus(const std::int16_t *, double *, std::int32_t,
                                          std::int32_t)>
    ippsConvert_16s64f_Sfs{};
inline constexpr NotBuilt<PrimitiveStatus(const double *, const double *, TOWRealComplex *,
                                          std::int32_t)>
    ippsRealToCplx_64f{};
inline constexpr NotBuilt<PrimitiveStatus(const float *, const float *, float *, std::int32_t)>
    ippsRealToCplx_32f{};
inline constexpr NotBuilt<PrimitiveStatus(const float *, double *, std::int32_t)>
    ippsConvert_32f64f{};
inline constexpr NotBuilt<PrimitiveStatus(const double *, float *, std::int32_t)>
    ippsConvert_64f32f{};
inline constexpr NotBuilt<PrimitiveStatus(const double *, std::int32_t *, std::int32_t,
                                          std::int32_t, std::int32_t)>
    ippsConvert_64f32s_Sfs{};
inline constexpr NotBuilt<PrimitiveStatus(const std::int32_t *, double *, std::int32_t)>
    ippsConvert_32s64f{};
inline constexpr NotBuilt<PrimitiveStatus(const TOWRealComplex *, double *, std::int32_t)>
    ippsReal_64fc{};
inline constexpr NotBuilt<PrimitiveStatus(const TOWRealComplex *, double *, std::int32_t)>
    ippsImag_64fc{};
inline constexpr NotBuilt<PrimitiveStatus(const float *, std::int32_t *, std::int32_t, std::int32_t,
                                          std::int32_t)>
    ippsConvert_32f32s_Sfs{};
inline constexpr NotBuilt<PrimitiveStatus(const std::int32_t *, float *, std::int32_t)>
    ippsConvert_32s32f{};
inline constexpr NotBuilt<PrimitiveStatus(const std::uint16_t *, std::uint16_t *, std::int32_t)>
    ippsSwapBytes_16u{};
inline constexpr NotBuilt<PrimitiveStatus(const std::uint8_t *, std::uint8_t *, std::int32_t)>
    ippsSwapBytes_24u{};
inline constexpr NotBuilt<PrimitiveStatus(const std::uint32_t *, std::uint32_t *, std::int32_t)>
    ippsSwapBytes_32u{};
inline constexpr NotBuilt<PrimitiveStatus(std::uint32_t *, std::int32_t)> ippsSwapBytes_32u_I{};
inline constexpr NotBuilt<PrimitiveStatus(const std::int8_t *, std::int16_t *, std::int32_t)>
    ippsConvert_8s16s{};
inline constexpr NotBuilt<PrimitiveStatus(const std::uint8_t *, std::int32_t, float *, std::int32_t,
                                          std::int32_t, std::int32_t)>
    ippiConvert_8u32f_C1R{};
inline constexpr NotBuilt<PrimitiveStatus(const float *, std::int32_t, std::uint8_t *, std::int32_t,
                                          std::int32_t, std::int32_t, std::int32_t)>
    ippiConvert_32f8u_C1R{};
inline constexpr NotBuilt<PrimitiveStatus(const std::int16_t *, std::int32_t, float *, std::int32_t,
                                          std::int32_t, std::int32_t)>
    ippiConvert_16s32f_C1R{};
inline constexpr NotBuilt<PrimitiveStatus(const std::int8_t *, std::int32_t, float *, std::int32_t,
                                          std::int32_t, std::int32_t)>
    ippiConvert_8s32f_C1R{};
inline constexpr NotBuilt<PrimitiveStatus(const float *, std::int32_t, std::int16_t *, std::int32_t,
                                          std::int32_t, std::int32_t, std::int32_t)>
    ippiConvert_32f16s_C1R{};
inline constexpr NotBuilt<PrimitiveStatus(const float *, std::int32_t, std::int8_t *, std::int32_t,
                                          std::int32_t, std::int32_t, std::int32_t)>
    ippiConvert_32f8s_C1R{};
} // namespace pending

#define SV_CONVERT_ROWS(X)                                                                         \
    X(vector, Signal, ippsConvert_16s64f_Sfs, pending::ippsConvert_16s64f_Sfs)                     \
    X(vector, Signal, ippsRealToCplx_64f, pending::ippsRealToCplx_64f)                             \
    X(vector, Signal, ippsRealToCplx_32f, pending::ippsRealToCplx_32f)                             \
    X(vector, Signal, ippsConvert_32f64f, pending::ippsConvert_32f64f)                             \
    X(vector, Signal, ippsConvert_64f32f, pending::ippsConvert_64f32f)                             \
    X(vector, Signal, ippsConvert_64f32s_Sfs, pending::ippsConvert_64f32s_Sfs)                     \
    X(vector, Signal, ippsConvert_32s64f, pending::ippsConvert_32s64f)                             \
    X(vector, Signal, ippsReal_64fc, pending::ippsReal_64fc)                                       \
    X(vector, Signal, ippsImag_64fc, pending::ippsImag_64fc)                                       \
    X(vector, Signal, ippsConvert_32f32s_Sfs, pending::ippsConvert_32f32s_Sfs)                     \
    X(vector, Signal, ippsConvert_32s32f, pending::ippsConvert_32s32f)                             \
    X(vector, Signal, ippsSwapBytes_16u, pending::ippsSwapBytes_16u)                               \
    X(vector, Signal, ippsSwapBytes_24u, pending::ippsSwapBytes_24u)                               \
    X(vector, Signal, ippsSwapBytes_32u, pending::ippsSwapBytes_32u)                               \
    X(vector, Signal, ippsSwapBytes_32u_I, pending::ippsSwapBytes_32u_I)                           \
    X(misc, Signal, ippsConvert_64f32f, pending::ippsConvert_64f32f)                               \
    X(misc, Signal, ippsConvert_64f32s_Sfs, pending::ippsConvert_64f32s_Sfs)                       \
    X(integer, Signal, ippsConvert_8s16s, pending::ippsConvert_8s16s)                              \
    X(integer, Image, ippiConvert_8u32f_C1R, pending::ippiConvert_8u32f_C1R)                       \
    X(integer, Image, ippiConvert_32f8u_C1R, pending::ippiConvert_32f8u_C1R)                       \
    X(waveAndFilter, Image, ippiConvert_16s32f_C1R, pending::ippiConvert_16s32f_C1R)               \
    X(waveAndFilter, Image, ippiConvert_8s32f_C1R, pending::ippiConvert_8s32f_C1R)                 \
    X(waveAndFilter, Image, ippiConvert_32f16s_C1R, pending::ippiConvert_32f16s_C1R)               \
    X(waveAndFilter, Image, ippiConvert_32f8s_C1R, pending::ippiConvert_32f8s_C1R)

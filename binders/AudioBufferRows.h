#pragma once

// Slot rows of the audio-buffer integer and image family: X(binder, lookup, name, own routine).

#include "primitives/audiobuffer/AudioBuffer.h"

#define SV_AUDIOBUFFER_ROWS(X)                                                                     \
    X(integer, Image, ippiAdd_8u_C1IRSfs, ippiAdd_8u_C1IRSfs)                                      \
    X(integer, Image, ippiAdd_16s_C1IRSfs, ippiAdd_16s_C1IRSfs)                                    \
    X(integer, Image, ippiSub_8u_C1IRSfs, ippiSub_8u_C1IRSfs)                                      \
    X(integer, Image, ippiSub_16s_C1IRSfs, ippiSub_16s_C1IRSfs)                                    \
    X(integer, Image, ippiMul_8u_C1IRSfs, ippiMul_8u_C1IRSfs)                                      \
    X(integer, Image, ippiMul_16s_C1IRSfs, ippiMul_16s_C1IRSfs)                                    \
    X(integer, Image, ippiDiv_8u_C1IRSfs, ippiDiv_8u_C1IRSfs)                                      \
    X(integer, Image, ippiDiv_16s_C1IRSfs, ippiDiv_16s_C1IRSfs)                                    \
    X(integer, Signal, ippsDivC_16s_ISfs, ippsDivC_16s_ISfs)                                       \
    X(integer, Signal, ippsDivC_16s_Sfs, ippsDivC_16s_Sfs)                                         \
    X(integer, Signal, ippiScale_16u8u_C1R, ippiScale_16u8u_C1R)                                   \
    X(integer, Signal, ippiScale_8u16u_C1R, ippiScale_8u16u_C1R)                                   \
    X(integer, Image, ippiSet_8u_C1R, ippiSet_8u_C1R)                                              \
    X(integer, Image, ippiSet_16s_C1R, ippiSet_16s_C1R)                                            \
    X(integer, Image, ippiSet_32s_C1R, ippiSet_32s_C1R)                                            \
    X(integer, Signal, ippsAddC_8u_ISfs, ippsAddC_8u_ISfs)                                         \
    X(integer, Signal, ippsAddC_8u_Sfs, ippsAddC_8u_Sfs)                                           \
    X(integer, Signal, ippsAddC_16s_ISfs, ippsAddC_16s_ISfs)                                       \
    X(integer, Signal, ippsAddC_16s_Sfs, ippsAddC_16s_Sfs)                                         \
    X(integer, Image, ippiAddC_8u_C1IRSfs, ippiAddC_8u_C1IRSfs)                                    \
    X(integer, Image, ippiAddC_8u_C1RSfs, ippiAddC_8u_C1RSfs)                                      \
    X(integer, Image, ippiAddC_16s_C1IRSfs, ippiAddC_16s_C1IRSfs)                                  \
    X(integer, Image, ippiAddC_16s_C1RSfs, ippiAddC_16s_C1RSfs)                                    \
    X(integer, Signal, ippsSubC_8u_ISfs, ippsSubC_8u_ISfs)                                         \
    X(integer, Signal, ippsSubC_8u_Sfs, ippsSubC_8u_Sfs)                                           \
    X(integer, Signal, ippsSubC_16s_ISfs, ippsSubC_16s_ISfs)                                       \
    X(integer, Signal, ippsSubC_16s_Sfs, ippsSubC_16s_Sfs)                                         \
    X(integer, Image, ippiSubC_8u_C1IRSfs, ippiSubC_8u_C1IRSfs)                                    \
    X(integer, Image, ippiSubC_8u_C1RSfs, ippiSubC_8u_C1RSfs)                                      \
    X(integer, Image, ippiSubC_16s_C1IRSfs, ippiSubC_16s_C1IRSfs)                                  \
    X(integer, Image, ippiSubC_16s_C1RSfs, ippiSubC_16s_C1RSfs)                                    \
    X(integer, Signal, ippsMulC_8u_ISfs, ippsMulC_8u_ISfs)                                         \
    X(integer, Signal, ippsMulC_8u_Sfs, ippsMulC_8u_Sfs)                                           \
    X(integer, Signal, ippsMulC_16s_ISfs, ippsMulC_16s_ISfs)                                       \
    X(integer, Signal, ippsMulC_16s_Sfs, ippsMulC_16s_Sfs)                                         \
    X(integer, Image, ippiMulC_8u_C1IRSfs, ippiMulC_8u_C1IRSfs)                                    \
    X(integer, Image, ippiMulC_8u_C1RSfs, ippiMulC_8u_C1RSfs)                                      \
    X(integer, Image, ippiMulC_16s_C1IRSfs, ippiMulC_16s_C1IRSfs)                                  \
    X(integer, Image, ippiMulC_16s_C1RSfs, ippiMulC_16s_C1RSfs)                                    \
    X(integer, Image, ippsDivC_8u_Sfs, ippsDivC_8u_Sfs)                                            \
    X(integer, Image, ippiDivC_8u_C1IRSfs, ippiDivC_8u_C1IRSfs)                                    \
    X(integer, Image, ippiDivC_8u_C1RSfs, ippiDivC_8u_C1RSfs)                                      \
    X(integer, Image, ippiDivC_16s_C1IRSfs, ippiDivC_16s_C1IRSfs)                                  \
    X(integer, Image, ippiDivC_16s_C1RSfs, ippiDivC_16s_C1RSfs)                                    \
    X(integer, Image, ippiCopy_8u_C1R, ippiCopy_8u_C1R)                                            \
    X(integer, Image, ippiCopy_16s_C1R, ippiCopy_16s_C1R)                                          \
    X(integer, Image, ippiScale_8u16s_C1R, ippiScale_8u16s_C1R)                                    \
    X(integer, Image, ippiScale_8u32s_C1R, ippiScale_8u32s_C1R)                                    \
    X(integer, Image, ippiScale_16s8u_C1R, ippiScale_16s8u_C1R)                                    \
    X(integer, Image, ippiScale_32s8u_C1R, ippiScale_32s8u_C1R)

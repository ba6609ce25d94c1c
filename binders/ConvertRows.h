#pragma once

// Slot rows of the conversion family: X(binder, lookup, name, own routine).

#include "primitives/convert/Convert.h"

#define SV_CONVERT_ROWS(X)                                                                         \
    X(vector, Signal, ippsConvert_16s64f_Sfs, ippsConvert_16s64f_Sfs)                              \
    X(vector, Signal, ippsRealToCplx_64f, ippsRealToCplx_64f)                                      \
    X(vector, Signal, ippsRealToCplx_32f, ippsRealToCplx_32f)                                      \
    X(vector, Signal, ippsConvert_32f64f, ippsConvert_32f64f)                                      \
    X(vector, Signal, ippsConvert_64f32f, ippsConvert_64f32f)                                      \
    X(vector, Signal, ippsConvert_64f32s_Sfs, ippsConvert_64f32s_Sfs)                              \
    X(vector, Signal, ippsConvert_32s64f, ippsConvert_32s64f)                                      \
    X(vector, Signal, ippsReal_64fc, ippsReal_64fc)                                                \
    X(vector, Signal, ippsImag_64fc, ippsImag_64fc)                                                \
    X(vector, Signal, ippsConvert_32f32s_Sfs, ippsConvert_32f32s_Sfs)                              \
    X(vector, Signal, ippsConvert_32s32f, ippsConvert_32s32f)                                      \
    X(vector, Signal, ippsSwapBytes_16u, ippsSwapBytes_16u)                                        \
    X(vector, Signal, ippsSwapBytes_24u, ippsSwapBytes_24u)                                        \
    X(vector, Signal, ippsSwapBytes_32u, ippsSwapBytes_32u)                                        \
    X(vector, Signal, ippsSwapBytes_32u_I, ippsSwapBytes_32u_I)                                    \
    X(misc, Signal, ippsConvert_64f32f, ippsConvert_64f32f)                                        \
    X(misc, Signal, ippsConvert_64f32s_Sfs, ippsConvert_64f32s_Sfs)                                \
    X(integer, Signal, ippsConvert_8s16s, ippsConvert_8s16s)                                       \
    X(integer, Image, ippiConvert_8u32f_C1R, ippiConvert_8u32f_C1R)                                \
    X(integer, Image, ippiConvert_32f8u_C1R, ippiConvert_32f8u_C1R)                                \
    X(waveAndFilter, Image, ippiConvert_16s32f_C1R, ippiConvert_16s32f_C1R)                        \
    X(waveAndFilter, Image, ippiConvert_8s32f_C1R, ippiConvert_8s32f_C1R)                          \
    X(waveAndFilter, Image, ippiConvert_32f16s_C1R, ippiConvert_32f16s_C1R)                        \
    X(waveAndFilter, Image, ippiConvert_32f8s_C1R, ippiConvert_32f8s_C1R)

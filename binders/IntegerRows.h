#pragma once

// Slot rows of the scaled integer family: X(binder, lookup, name, own routine).

#include "primitives/integer/Integer.h"

#define SV_INTEGER_ROWS(X)                                                                         \
    X(vector, Signal, ippsAndC_32u_I, ippsAndC_32u_I)                                              \
    X(vector, Signal, ippsOrC_32u_I, ippsOrC_32u_I)                                                \
    X(vector, Signal, ippsOr_32u_I, ippsOr_32u_I)                                                  \
    X(vector, Signal, ippsXorC_32u_I, ippsXorC_32u_I)                                              \
    X(vector, Signal, ippsXor_32u_I, ippsXor_32u_I)                                                \
    X(vector, Signal, ippsAnd_32u_I, ippsAnd_32u_I)                                                \
    X(vector, Signal, ippsSubC_32s_ISfs, ippsSubC_32s_ISfs)                                        \
    X(vector, Signal, ippsAddC_32s_ISfs, ippsAddC_32s_ISfs)                                        \
    X(vector, Signal, ippsAddC_32s_Sfs, ippsAddC_32s_Sfs)                                          \
    X(vector, Signal, ippsAndC_32u, ippsAndC_32u)                                                  \
    X(vector, Signal, ippsAdd_32s_ISfs, ippsAdd_32s_ISfs)                                          \
    X(vector, Signal, ippsMulC_32s_ISfs, ippsMulC_32s_ISfs)                                        \
    X(vector, Signal, ippsAdd_8u_ISfs, ippsAdd_8u_ISfs)                                            \
    X(vector, Signal, ippsDiv_32s_ISfs, ippsDiv_32s_ISfs)                                          \
    X(vector, Signal, ippsMul_32s_ISfs, ippsMul_32s_ISfs)                                          \
    X(vector, Signal, ippsMul_8u_ISfs, ippsMul_8u_ISfs)                                            \
    X(vector, Signal, ippsSub_32s_ISfs, ippsSub_32s_ISfs)                                          \
    X(vector, Signal, ippsSub_8u_ISfs, ippsSub_8u_ISfs)                                            \
    X(vector, Signal, ippsSubC_32s_Sfs, ippsSubC_32s_Sfs)                                          \
    X(vector, Signal, ippsSubCRev_32s_Sfs, ippsSubCRev_32s_Sfs)                                    \
    X(vector, Signal, ippsMulC_32s_Sfs, ippsMulC_32s_Sfs)                                          \
    X(vector, Signal, ippsOrC_32u, ippsOrC_32u)                                                    \
    X(vector, Signal, ippsXorC_32u, ippsXorC_32u)                                                  \
    X(vector, Signal, ippsLShiftC_32s, ippsLShiftC_32s)                                            \
    X(vector, Signal, ippsRShiftC_32s, ippsRShiftC_32s)                                            \
    X(vector, Signal, ippsLShiftC_32s_I, ippsLShiftC_32s_I)                                        \
    X(vector, Signal, ippsRShiftC_32s_I, ippsRShiftC_32s_I)                                        \
    X(misc, Signal, ippsSubCRev_32s_ISfs, ippsSubCRev_32s_ISfs)                                    \
    X(misc, Signal, ippsThreshold_LT_32s_I, ippsThreshold_LT_32s_I)                                \
    X(misc, Signal, ippsThreshold_GT_32s_I, ippsThreshold_GT_32s_I)

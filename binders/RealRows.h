#pragma once

// Slot rows of the real vector family: X(binder, lookup, name, own routine).

#include "primitives/real/Real.h"

#define SV_REAL_ROWS(X)                                                                            \
    X(vector, Signal, ippsSub_32f_I, ippsSub_32f_I)                                                \
    X(vector, Signal, ippsMulC_32f_I, ippsMulC_32f_I)                                              \
    X(vector, Signal, ippsMul_32f_I, ippsMul_32f_I)                                                \
    X(vector, Signal, ippsNormalize_32f, ippsNormalize_32f)                                        \
    X(vector, Signal, ippsNormalize_64f, ippsNormalize_64f)                                        \
    X(vector, Signal, ippsThreshold_32f_I, ippsThreshold_32f_I)                                    \
    X(vector, Signal, ippsThreshold_64f_I, ippsThreshold_64f_I)                                    \
    X(vector, Signal, ippsThreshold_64f, ippsThreshold_64f)                                        \
    X(vector, Signal, ippsAbs_64f_I, ippsAbs_64f_I)                                                \
    X(vector, Signal, ippsAbs_64f, ippsAbs_64f)                                                    \
    X(vector, Signal, ippsSqr_64f_I, ippsSqr_64f_I)                                                \
    X(vector, Signal, ippsSqr_64f, ippsSqr_64f)                                                    \
    X(vector, Signal, ippsSqrt_64f_I, ippsSqrt_64f_I)                                              \
    X(vector, Signal, ippsSqrt_64f, ippsSqrt_64f)                                                  \
    X(vector, Signal, ippsAddC_64f, ippsAddC_64f)                                                  \
    X(vector, Signal, ippsSubC_64f, ippsSubC_64f)                                                  \
    X(vector, Signal, ippsSubC_64f_I, ippsSubC_64f_I)                                              \
    X(vector, Signal, ippsMulC_64f, ippsMulC_64f)                                                  \
    X(vector, Signal, ippsDivC_64f, ippsDivC_64f)                                                  \
    X(vector, Signal, ippsAddC_64f_I, ippsAddC_64f_I)                                              \
    X(vector, Signal, ippsAdd_64f, ippsAdd_64f)                                                    \
    X(vector, Signal, ippsAdd_64f_I, ippsAdd_64f_I)                                                \
    X(vector, Signal, ippsDiv_64f_I, ippsDiv_64f_I)                                                \
    X(vector, Signal, ippsDivC_64f_I, ippsDivC_64f_I)                                              \
    X(vector, Signal, ippsMul_64f_I, ippsMul_64f_I)                                                \
    X(vector, Signal, ippsMul_64f, ippsMul_64f)                                                    \
    X(vector, Signal, ippsMul_32f, ippsMul_32f)                                                    \
    X(vector, Signal, ippsMulC_64f_I, ippsMulC_64f_I)                                              \
    X(vector, Signal, ippsSub_64f_I, ippsSub_64f_I)                                                \
    X(vector, Signal, ippsSubCRev_64f, ippsSubCRev_64f)                                            \
    X(misc, Signal, ippsSubCRev_64f_I, ippsSubCRev_64f_I)                                          \
    X(misc, Signal, ippsSubCRev_32f_I, ippsSubCRev_32f_I)                                          \
    X(waveAndFilter, Signal, ippsSqr_32f_I, ippsSqr_32f_I)                                         \
    X(waveAndFilter, Signal, ippsMulC_32f, ippsMulC_32f)                                           \
    X(waveAndFilter, Signal, ippsDivC_32f_I, ippsDivC_32f_I)

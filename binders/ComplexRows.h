#pragma once

// Slot rows of the complex vector family: X(binder, lookup, name, own routine).

#include "primitives/complex/ComplexVector.h"

#define SV_COMPLEX_ROWS(X)                                                                         \
    X(vector, Signal, ippsConjCcs_64fc_I, ippsConjCcs_64fc_I)                                      \
    X(vector, Signal, ippsPowerSpectr_64fc, ippsPowerSpectr_64fc)                                  \
    X(vector, Signal, ippsPhase_64fc, ippsPhase_64fc)                                              \
    X(vector, Signal, ippsMagnitude_64fc, ippsMagnitude_64fc)                                      \
    X(vector, Signal, ippsSqr_64fc, ippsSqr_64fc)                                                  \
    X(vector, Signal, ippsSqrt_64fc_I, ippsSqrt_64fc_I)                                            \
    X(vector, Signal, ippsSqrt_64fc, ippsSqrt_64fc)                                                \
    X(vector, Signal, ippsSqr_64fc_I, ippsSqr_64fc_I)                                              \
    X(vector, Signal, ippsThreshold_64fc, ippsThreshold_64fc)                                      \
    X(vector, Signal, ippsThreshold_64fc_I, ippsThreshold_64fc_I)                                  \
    X(vector, Signal, ippsNormalize_64fc, ippsNormalize_64fc)                                      \
    X(vector, Signal, ippsDivC_64fc_I, ippsDivC_64fc_I)                                            \
    X(vector, Signal, ippsMulC_64fc_I, ippsMulC_64fc_I)                                            \
    X(vector, Signal, ippsSubC_64fc_I, ippsSubC_64fc_I)                                            \
    X(vector, Signal, ippsAddC_64fc_I, ippsAddC_64fc_I)                                            \
    X(vector, Signal, ippsAddC_64fc, ippsAddC_64fc)                                                \
    X(vector, Signal, ippsAdd_64fc, ippsAdd_64fc)                                                  \
    X(vector, Signal, ippsAdd_64fc_I, ippsAdd_64fc_I)                                              \
    X(vector, Signal, ippsDiv_64fc_I, ippsDiv_64fc_I)                                              \
    X(vector, Signal, ippsMul_64fc_I, ippsMul_64fc_I)                                              \
    X(vector, Signal, ippsSub_64fc_I, ippsSub_64fc_I)                                              \
    X(vector, Signal, ippsSubC_64fc, ippsSubC_64fc)                                                \
    X(vector, Signal, ippsSubCRev_64fc, ippsSubCRev_64fc)                                          \
    X(vector, Signal, ippsDivC_64fc, ippsDivC_64fc)                                                \
    X(vector, Signal, ippsMulC_64fc, ippsMulC_64fc)                                                \
    X(waveAndFilter, Signal, ippsConjCcs_64fc_I, ippsConjCcs_64fc_I)

#pragma once

// Slot rows of the statistics family: X(binder, lookup, name, own routine).

#include "primitives/stats/Statistics.h"

#define SV_STATS_ROWS(X)                                                                           \
    X(vector, Signal, ippsNormDiff_L1_64f, ippsNormDiff_L1_64f)                                    \
    X(vector, Signal, ippsNormDiff_L2_64f, ippsNormDiff_L2_64f)                                    \
    X(vector, Signal, ippsNormDiff_Inf_64f, ippsNormDiff_Inf_64f)                                  \
    X(vector, Signal, ippsMean_64f, ippsMean_64f)                                                  \
    X(vector, Signal, ippsMean_32f, ippsMean_32f)                                                  \
    X(vector, Signal, ippsStdDev_64f, ippsStdDev_64f)                                              \
    X(vector, Signal, ippsMinIndx_64f, ippsMinIndx_64f)                                            \
    X(vector, Signal, ippsMaxIndx_64f, ippsMaxIndx_64f)                                            \
    X(vector, Signal, ippsDotProd_64f, ippsDotProd_64f)                                            \
    X(vector, Signal, ippsDotProd_32s_Sfs, ippsDotProd_32s_Sfs)                                    \
    X(vector, Signal, ippsDotProd_64fc, ippsDotProd_64fc)                                          \
    X(vector, Signal, ippsMax_64f, ippsMax_64f)                                                    \
    X(vector, Signal, ippsMin_64f, ippsMin_64f)                                                    \
    X(vector, Signal, ippsSum_64f, ippsSum_64f)                                                    \
    X(normL2, Signal, ippsNorm_L2_64fc64f, ippsNorm_L2_64fc64f)                                    \
    X(waveAndFilter, Signal, ippsSum_32f, ippsSum_32f)

#pragma once

// Slot rows of the transforms and filters: X(binder, lookup, name, own routine).

#include "transforms/Convolution.h"
#include "transforms/Correlation.h"
#include "transforms/FFT.h"
#include "transforms/FIR.h"
#include "transforms/Windows.h"

#define SV_TRANSFORMS_ROWS(X)                                                                      \
    X(vector, Signal, ippsFFTFree_C_64fc, ippsFFTFree_C_64fc)                                      \
    X(vector, Signal, ippsFFTFree_R_64f, ippsFFTFree_R_64f)                                        \
    X(vector, Signal, ippsFFTFwd_RToCCS_64f, ippsFFTFwd_RToCCS_64f)                                \
    X(vector, Signal, ippsFFTInitAlloc_C_64fc, ippsFFTInitAlloc_C_64fc)                            \
    X(vector, Signal, ippsFFTInitAlloc_R_64f, ippsFFTInitAlloc_R_64f)                              \
    X(vector, Signal, ippsFFTInv_CCSToR_64f, ippsFFTInv_CCSToR_64f)                                \
    X(vector, Signal, ippsFFTInv_CToC_64fc, ippsFFTInv_CToC_64fc)                                  \
    X(vector, Signal, ippsFFTFwd_CToC_64fc, ippsFFTFwd_CToC_64fc)                                  \
    X(vector, Signal, ippsWinBartlett_64fc_I, ippsWinBartlett_64fc_I)                              \
    X(vector, Signal, ippsWinBlackman_64fc_I, ippsWinBlackman_64fc_I)                              \
    X(vector, Signal, ippsWinHamming_64fc_I, ippsWinHamming_64fc_I)                                \
    X(vector, Signal, ippsWinHann_64fc_I, ippsWinHann_64fc_I)                                      \
    X(vector, Signal, ippsWinKaiser_64fc_I, ippsWinKaiser_64fc_I)                                  \
    X(vector, Signal, ippsConv_64f, ippsConv_64f)                                                  \
    X(vector, Signal, ippsAutoCorr_NormA_64f, ippsAutoCorr_NormA_64f)                              \
    X(vector, Signal, ippsAutoCorr_NormB_64f, ippsAutoCorr_NormB_64f)                              \
    X(vector, Signal, ippsCrossCorr_64f, ippsCrossCorr_64f)                                        \
    X(vector, Signal, ippsAutoCorr_64fc, ippsAutoCorr_64fc)                                        \
    X(vector, Signal, ippsAutoCorr_NormA_64fc, ippsAutoCorr_NormA_64fc)                            \
    X(vector, Signal, ippsAutoCorr_NormB_64fc, ippsAutoCorr_NormB_64fc)                            \
    X(vector, Signal, ippsCrossCorr_64fc, ippsCrossCorr_64fc)                                      \
    X(vector, Signal, ippsWinBartlett_64f_I, ippsWinBartlett_64f_I)                                \
    X(vector, Signal, ippsWinBartlett_64f, ippsWinBartlett_64f)                                    \
    X(vector, Signal, ippsWinBlackman_64f_I, ippsWinBlackman_64f_I)                                \
    X(vector, Signal, ippsWinBlackman_64f, ippsWinBlackman_64f)                                    \
    X(vector, Signal, ippsWinHamming_64f_I, ippsWinHamming_64f_I)                                  \
    X(vector, Signal, ippsWinHamming_64f, ippsWinHamming_64f)                                      \
    X(vector, Signal, ippsWinHann_64f_I, ippsWinHann_64f_I)                                        \
    X(vector, Signal, ippsWinHann_64f, ippsWinHann_64f)                                            \
    X(vector, Signal, ippsWinKaiser_64f_I, ippsWinKaiser_64f_I)                                    \
    X(vector, Signal, ippsWinKaiser_64f, ippsWinKaiser_64f)                                        \
    X(vector, Signal, ippsAutoCorr_64f, ippsAutoCorr_64f)                                          \
    X(vector, Signal, ippsFIR_64f, ippsFIR_64f)                                                    \
    X(vector, Signal, ippsFIRFree_64f, ippsFIRFree_64f)                                            \
    X(vector, Signal, ippsFIRInitAlloc_64f, ippsFIRInitAlloc_64f)                                  \
    X(waveAndFilter, Signal, ippsFIRFree_64f, ippsFIRFree_64f)                                     \
    X(waveAndFilter, Signal, ippsFIRInitAlloc_64f, ippsFIRInitAlloc_64f)                           \
    X(waveAndFilter, Signal, ippsFIROne_64f, ippsFIROne_64f)                                       \
    X(waveAndFilter, Signal, ippsFFTFwd_RToCCS_64f, ippsFFTFwd_RToCCS_64f)                         \
    X(waveAndFilter, Signal, ippsFFTInitAlloc_R_64f, ippsFFTInitAlloc_R_64f)                       \
    X(waveAndFilter, Signal, ippsFFTFree_R_64f, ippsFFTFree_R_64f)

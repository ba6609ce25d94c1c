#pragma once

// Slot rows of the IIR filter family: X(binder, lookup, name, own routine).

#include "primitives/iir/Iir.h"

#define SV_IIR_ROWS(X)                                                                             \
    X(waveAndFilter, Signal, ippsIIRFree_32f, ippsIIRFree_32f)                                     \
    X(waveAndFilter, Signal, ippsIIRInitAlloc_32f, ippsIIRInitAlloc_32f)                           \
    X(waveAndFilter, Signal, ippsIIR_32f, ippsIIR_32f)                                             \
    X(waveAndFilter, Signal, ippsIIR_32f_I, ippsIIR_32f_I)                                         \
    X(waveAndFilter, Signal, ippsIIRInit_BiQuad_32f, ippsIIRInit_BiQuad_32f)                       \
    X(waveAndFilter, Signal, ippsIIRGetStateSize_BiQuad_32f, ippsIIRGetStateSize_BiQuad_32f)

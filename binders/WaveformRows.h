#pragma once

// Slot rows of the waveform family: X(binder, lookup, name, own routine).

#include "primitives/waveform/Waveform.h"

#define SV_WAVEFORM_ROWS(X)                                                                        \
    X(waveAndFilter, Signal, ippsAdd_16s_I, ippsAdd_16s_I)                                         \
    X(waveAndFilter, Signal, ippsThreshold_LTValGTVal_16s_I, ippsThreshold_LTValGTVal_16s_I)       \
    X(waveAndFilter, Signal, ippsTone_Direct_16s, ippsTone_Direct_16s)                             \
    X(waveAndFilter, Signal, ippsTriangle_Direct_16s, ippsTriangle_Direct_16s)                     \
    X(ramp, Signal, ippsVectorRamp_16s, ippsVectorRamp_16s)

#pragma once

// Slot rows of the sample-down family: X(binder, lookup, name, own routine).

#include "primitives/sampledown/SampleDown.h"

#define SV_SAMPLEDOWN_ROWS(X)                                                                      \
    X(waveAndFilter, Signal, ippsSampleDown_32f, ippsSampleDown_32f)                               \
    X(waveAndFilter, Signal, ippsPeriodicityLSPE_32f, ippsPeriodicityLSPE_32f)                     \
    X(waveAndFilter, Signal, ippsCompensateOffset_32f_I, ippsCompensateOffset_32f_I)

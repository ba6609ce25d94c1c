#pragma once

// Slot rows of the random and test-signal family: X(binder, lookup, name, own routine).

#include "primitives/random/Random.h"

#define SV_RANDOM_ROWS(X)                                                                          \
    X(vector, Signal, ippsVectorJaehne_64f, ippsVectorJaehne_64f)                                  \
    X(vector, Signal, ippsRandUniform_Direct_64f, ippsRandUniform_Direct_64f)                      \
    X(waveAndFilter, Signal, ippsRandUniform_Direct_16s, ippsRandUniform_Direct_16s)               \
    X(waveAndFilter, Signal, ippsRandGauss_Direct_16s, ippsRandGauss_Direct_16s)

#pragma once

// Slot rows of the memory family: X(binder, lookup, name, own routine).

#include "primitives/memory/Memory.h"

#define SV_MEMORY_ROWS(X)                                                                          \
    X(vector, Signal, ippsCopy_32f, ippsCopy_32f)                                                  \
    X(vector, Signal, ippsCopy_64f, ippsCopy_64f)                                                  \
    X(vector, Signal, ippsMove_64f, ippsMove_64f)                                                  \
    X(vector, Signal, ippsCopy_8u, ippsCopy_8u)                                                    \
    X(vector, Signal, ippsSet_32s, ippsSet_32s)                                                    \
    X(vector, Signal, ippsSet_64f, ippsSet_64f)                                                    \
    X(vector, Signal, ippsSet_32f, ippsSet_32f)                                                    \
    X(vector, Signal, ippsSet_64fc, ippsSet_64fc)                                                  \
    X(vector, Signal, ippsSet_8u, ippsSet_8u)                                                      \
    X(vector, Signal, ippsZero_16s, ippsZero_16s)                                                  \
    X(vector, Signal, ippsZero_32s, ippsZero_32s)                                                  \
    X(vector, Signal, ippsZero_64f, ippsZero_64f)                                                  \
    X(vector, Signal, ippsZero_32f, ippsZero_32f)                                                  \
    X(vector, Signal, ippsZero_64fc, ippsZero_64fc)                                                \
    X(vector, Signal, ippsZero_8u, ippsZero_8u)                                                    \
    X(vector, Image, ippiCopy_32s_C1R, ippiCopy_32s_C1R)                                           \
    X(misc, Signal, ippsMove_8u, ippsMove_8u)                                                      \
    X(integer, Signal, ippsSet_16s, ippsSet_16s)

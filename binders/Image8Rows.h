#pragma once

// Slot rows of the eight-bit colour image family: X(binder, lookup, name, own routine).

#include "primitives/image8/Image8.h"

#define SV_IMAGE8_ROWS(X)                                                                          \
    X(vector, Image, ippiMirror_8u_C3IR, ippiMirror_8u_C3IR)                                       \
    X(vector, Image, ippiAlphaComp_8u_AC4R, ippiAlphaComp_8u_AC4R)                                 \
    X(vector, Image, ippiCopy_8u_C4R, ippiCopy_8u_C4R)                                             \
    X(vector, Image, ippiSet_8u_C4R, ippiSet_8u_C4R)                                               \
    X(vector, Image, ippiLUT_Linear_8u_C4R, ippiLUT_Linear_8u_C4R)                                 \
    X(vector, Image, ippiMirror_8u_C4R, ippiMirror_8u_C4R)                                         \
    X(vector, Image, ippiMirror_8u_C3R, ippiMirror_8u_C3R)                                         \
    X(misc, Image, ippiSet_8u_C4R, ippiSet_8u_C4R)

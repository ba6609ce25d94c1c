#pragma once

// Slot rows of the image resizing: X(binder, lookup, name, own routine).

#include "resize/Resize.h"

#define SV_RESIZE_ROWS(X)                                                                          \
    X(resize, Image, ippiResize_8u_C3R, ippiResize_8u_C3R)                                         \
    X(resize, Image, ippiResize_8u_C4R, ippiResize_8u_C4R)                                         \
    X(resize, Image, ippiResize_8u_C1R, ippiResize_8u_C1R)                                         \
    X(resize, Image, ippiResize_16u_C1R, ippiResize_16u_C1R)                                       \
    X(resize, Image, ippiResizeCenter_8u_C4R, ippiResizeCenter_8u_C4R)

#pragma once

// Resizing with stb, the reference library.

#include "tests/resize/TestImage.h"

#include <gtest/gtest.h>
#include <stb/stb_image_resize.h>

// Resizes a whole image with the reference resizer: one filter on both axes, edge pixels
// repeated, linear colour space. Scales and offsets (in output pixels) place the sampling grid.
inline TestImage StbResize(const TestImage &source, int width, int height, stbir_filter filter,
                           float scaleX, float scaleY, float offsetX, float offsetY) {
    TestImage out(width, height, source.channels, source.elementSize);
    const int status = stbir_resize_subpixel(
        source.bytes.data(), source.width, source.height, source.step, out.bytes.data(), width,
        height, out.step, source.elementSize == 1 ? STBIR_TYPE_UINT8 : STBIR_TYPE_UINT16,
        source.channels, STBIR_ALPHA_CHANNEL_NONE, 0, STBIR_EDGE_CLAMP, STBIR_EDGE_CLAMP, filter,
        filter, STBIR_COLORSPACE_LINEAR, nullptr, scaleX, scaleY, offsetX, offsetY);
    EXPECT_EQ(status, 1);
    return out;
}

// A bitmap with a surface on it, for pixel tests of the drawing layer.
#pragma once

#include "graphics/surface/GPGraphics.h"
#include "graphics/wrappers/GPImage.h"

#include <cstdint>
#include <vector>

namespace graphics::test {

/// A 32-bit ARGB bitmap (cleared to a colour) and a surface drawing into it.
struct Surface {
    explicit Surface(int32_t width, int32_t height, ARGB background = 0xFFFFFFFF)
        : Width(width), Height(height), Bitmap(width, height), Graphics(&Bitmap) {
        Graphics.Clear(background);
    }

    /// The straight ARGB pixel at (x, y).
    ARGB Pixel(int32_t x, int32_t y) {
        ARGB color = 0;
        Bitmap.GetPixel(x, y, color);
        return color;
    }

    /// Every pixel, row by row.
    std::vector<ARGB> Pixels() {
        std::vector<ARGB> pixels;
        for (int32_t y = 0; y < Height; ++y)
            for (int32_t x = 0; x < Width; ++x)
                pixels.push_back(Pixel(x, y));
        return pixels;
    }

    int32_t Width, Height;
    TGPBitmap Bitmap;
    TGPGraphics Graphics;
};

} // namespace graphics::test

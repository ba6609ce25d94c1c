#pragma once

// Test images: shapes, regions, filling and comparing.

#include "resize/Resize.h"
#include "resize/ResizeRequest.h"

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

// An interleaved image in a buffer of exactly the bytes it spans (no slack after the last
// pixel), so that AddressSanitizer catches any read or write past it.
struct TestImage {
    int width = 0;
    int height = 0;
    int channels = 1;
    int elementSize = 1; // 1: 8u, 2: 16u, 4: 32f
    int step = 0;        // bytes
    std::vector<std::uint8_t> bytes;

    TestImage() = default;
    TestImage(int w, int h, int c, int size = 1, int padding = 0)
        : width(w), height(h), channels(c), elementSize(size), step(w * c * size + padding),
          bytes(static_cast<std::size_t>(step) * (h - 1) + std::size_t(w) * c * size, 0) {}

    template <class T = std::uint8_t> T *row(int y) {
        return reinterpret_cast<T *>(bytes.data() + std::ptrdiff_t{y} * step);
    }
    template <class T = std::uint8_t> const T *row(int y) const {
        return reinterpret_cast<const T *>(bytes.data() + std::ptrdiff_t{y} * step);
    }
    // Element c of pixel (x, y), as an integer (8u and 16u).
    int at(int x, int y, int c) const {
        const std::uint8_t *p = bytes.data() + std::ptrdiff_t{y} * step +
                                (std::ptrdiff_t{x} * channels + c) * elementSize;
        if (elementSize == 1)
            return *p;
        std::uint16_t v;
        std::memcpy(&v, p, 2);
        return v;
    }
    void set(int x, int y, int c, int value) {
        std::uint8_t *p = bytes.data() + std::ptrdiff_t{y} * step +
                          (std::ptrdiff_t{x} * channels + c) * elementSize;
        if (elementSize == 1)
            *p = static_cast<std::uint8_t>(value);
        else {
            const auto v = static_cast<std::uint16_t>(value);
            std::memcpy(p, &v, 2);
        }
    }
    int maxValue() const { return elementSize == 1 ? 255 : 65535; }
    // Fills every pixel with random values; padding bytes get a marker.
    void randomise(unsigned seed) {
        std::mt19937 random(seed);
        std::fill(bytes.begin(), bytes.end(), std::uint8_t{0xA5});
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < channels; ++c)
                    set(x, y, c, static_cast<int>(random() % (maxValue() + 1u)));
    }
    void fill(std::uint8_t byte) { std::fill(bytes.begin(), bytes.end(), byte); }
};

// A source region.
struct Region {
    int x, y, width, height;
};

inline Region WholeImage(const TestImage &image) {
    return {0, 0, image.width, image.height};
}

// Calls the plain entry point of the image's format.
inline PrimitiveStatus ResizeImage(const TestImage &source, Region region, TestImage &destination,
                                   double factorX, double factorY, int interpolation) {
    const auto *s = source.bytes.data();
    auto *d = destination.bytes.data();
    const int dw = destination.width;
    const int dh = destination.height;
    if (source.elementSize == 2)
        return ippiResize_16u_C1R(reinterpret_cast<const std::uint16_t *>(s), source.width,
                                  source.height, source.step, region.x, region.y, region.width,
                                  region.height, reinterpret_cast<std::uint16_t *>(d),
                                  destination.step, dw, dh, factorX, factorY, interpolation);
    auto *entry = source.channels == 1   ? ippiResize_8u_C1R
                  : source.channels == 3 ? ippiResize_8u_C3R
                                         : ippiResize_8u_C4R;
    return entry(s, source.width, source.height, source.step, region.x, region.y, region.width,
                 region.height, d, destination.step, dw, dh, factorX, factorY, interpolation);
}

// A request for a whole interleaved test image.
inline resize::ResizeRequest EngineRequest(const TestImage &source, TestImage &destination,
                                           double fx, double fy, int code) {
    resize::ResizeRequest r;
    r.source = source.bytes.data();
    r.sourceWidth = source.width;
    r.sourceHeight = source.height;
    r.sourceStep = source.step;
    r.regionWidth = source.width;
    r.regionHeight = source.height;
    r.destination = destination.bytes.data();
    r.destinationStep = destination.step;
    r.destinationWidth = destination.width;
    r.destinationHeight = destination.height;
    r.factorX = fx;
    r.factorY = fy;
    r.pixelStride = source.channels;
    r.channelCount = source.channels;
    r.element = static_cast<resize::ResizeElement>(source.elementSize / 2);
    r.interpolation = code;
    return r;
}

// Largest difference between two images of the same size over every element.
inline int MaxDifference(const TestImage &a, const TestImage &b) {
    int worst = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            for (int c = 0; c < a.channels; ++c) {
                const int d = a.at(x, y, c) - b.at(x, y, c);
                worst = std::max(worst, d < 0 ? -d : d);
            }
    return worst;
}

// The image formats of the plain entry points: channels and element size.
struct Format {
    int channels;
    int elementSize;
};
inline constexpr Format kFormats[] = {{1, 1}, {3, 1}, {4, 1}, {1, 2}};

#pragma once

// A straightforward resize to compare the engine against.

#include "tests/resize/TestImage.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

// Straightforward per-pixel references of the resize, written from the definitions: each
// destination pixel is computed on its own, with no row caching and no fixed tables.

// Where destination pixel i of an axis samples the source: index j (from the region's first
// pixel) and fraction t of the running position.
struct AxisSample {
    long j;
    double t;
};

inline std::vector<AxisSample> ReferenceAxis(int count, int regionSize, double factor, bool nearest,
                                             double shift = 0.0) {
    const double step = nearest                     ? 1.0 / factor
                        : regionSize * factor > 1.0 ? (regionSize - 1) / (regionSize * factor - 1.0)
                                                    : 0.0;
    std::vector<AxisSample> samples;
    double position = (nearest ? step * 0.5 : 0.0) + shift;
    for (int i = 0; i < count; ++i, position += step) {
        const long j = static_cast<long>(position + 1e-7);
        samples.push_back({j, position - static_cast<double>(j)});
    }
    return samples;
}

// The destination size the ratio rule allows for a region size, a factor and a limit.
inline int ReferenceSize(int regionSize, double factor, int limit) {
    const double s = regionSize * factor + 1e-7;
    return limit > s ? std::max(1, static_cast<int>(s)) : limit;
}

// Nearest neighbour.
inline TestImage ReferenceNearest(const TestImage &src, Region r, double fx, double fy, int dw,
                                  int dh) {
    TestImage out(dw, dh, src.channels, src.elementSize);
    const auto cols = ReferenceAxis(dw, r.width, fx, true);
    const auto rows = ReferenceAxis(dh, r.height, fy, true);
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x)
            for (int c = 0; c < src.channels; ++c)
                out.set(x, y, c, src.at(r.x + cols[x].j, r.y + rows[y].j, c));
    return out;
}

// Linear in the fixed-point arithmetic of the 8u and 16u kernels: 14-bit weights, 8u rows kept
// with 6 fraction bits.
inline TestImage ReferenceLinear(const TestImage &src, Region r, double fx, double fy, int dw,
                                 int dh) {
    struct Tap {
        long j;
        int w; // weight of j + 1, of 16384
    };
    auto taps = [](int count, int regionSize, double f, int origin, int imageSize) {
        std::vector<Tap> out;
        for (const AxisSample s : ReferenceAxis(count, regionSize, f, false)) {
            if (origin + s.j >= imageSize - 1)
                out.push_back({imageSize - 2 - origin, 16384});
            else
                out.push_back({s.j, static_cast<int>(s.t * 16384 + 1e-7)});
        }
        return out;
    };
    const auto cols = taps(dw, r.width, fx, r.x, src.width);
    const auto rows = taps(dh, r.height, fy, r.y, src.height);
    const bool bytes = src.elementSize == 1;
    TestImage out(dw, dh, src.channels, src.elementSize);
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x)
            for (int c = 0; c < src.channels; ++c) {
                auto horizontal = [&](long row) {
                    const int l = src.at(r.x + cols[x].j, r.y + row, c);
                    const int rt = src.at(r.x + cols[x].j + 1, r.y + row, c);
                    const int sum = l * (16384 - cols[x].w) + rt * cols[x].w;
                    return bytes ? (sum + 128) >> 8 : (sum + 8192) >> 14;
                };
                const int u = horizontal(rows[y].j);
                const int l = horizontal(rows[y].j + 1);
                const int sum = u * (16384 - rows[y].w) + l * rows[y].w;
                out.set(x, y, c, bytes ? (sum + 524288) >> 20 : (sum + 8192) >> 14);
            }
    return out;
}

// Taps and weights of one destination pixel along one axis, as image indices.
struct Taps {
    std::vector<long> index;
    std::vector<double> weight;
};

// A separable filter evaluated in double for every destination pixel, rounded as the kernels
// round (trunc(v + 0.5000001), clamped).
inline TestImage ReferenceSeparable(const TestImage &src, const std::vector<Taps> &cols,
                                    const std::vector<Taps> &rows) {
    TestImage out(static_cast<int>(cols.size()), static_cast<int>(rows.size()), src.channels,
                  src.elementSize);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            for (int c = 0; c < src.channels; ++c) {
                double value = 0.0;
                for (std::size_t b = 0; b < rows[y].index.size(); ++b)
                    for (std::size_t a = 0; a < cols[x].index.size(); ++a)
                        value += rows[y].weight[b] * cols[x].weight[a] *
                                 src.at(cols[x].index[a], rows[y].index[b], c);
                const double rounded = std::trunc(value + 0.5000001);
                out.set(x, y, c, static_cast<int>(std::clamp<double>(rounded, 0, out.maxValue())));
            }
    return out;
}

// Cubic: the Lagrange polynomial through four samples, moved inward at the image's edges.
inline std::vector<Taps> CubicTaps(int count, int regionSize, double f, int origin, int imageSize) {
    std::vector<Taps> out;
    for (const AxisSample s : ReferenceAxis(count, regionSize, f, false)) {
        long j = origin + s.j;
        double t = s.t;
        if (j == imageSize - 1) {
            j -= 2;
            t = 2.0;
        } else if (j == 0) {
            j += 1;
            t -= 1.0;
        } else if (j == imageSize - 2) {
            j -= 1;
            t += 1.0;
        }
        out.push_back({{j - 1, j, j + 1, j + 2},
                       {-t * (t - 1) * (t - 2) / 6, (t + 1) * (t - 1) * (t - 2) / 2,
                        -(t + 1) * t * (t - 2) / 2, (t + 1) * t * (t - 1) / 6}});
    }
    return out;
}

// Lanczos, three lobes, from the window itself; taps beyond the image repeat its edge.
inline std::vector<Taps> LanczosTaps(int count, int regionSize, double f, int origin,
                                     int imageSize) {
    auto sinc = [](double x) {
        return x == 0.0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
    };
    std::vector<Taps> out;
    for (const AxisSample s : ReferenceAxis(count, regionSize, f, false)) {
        Taps taps;
        double sum = 0.0;
        for (int k = -2; k <= 3; ++k) {
            const double x = k - s.t;
            const double w = std::abs(x) < 3.0 ? sinc(x) * sinc(x / 3.0) : 0.0;
            taps.index.push_back(std::clamp<long>(origin + s.j + k, 0, imageSize - 1));
            taps.weight.push_back(w);
            sum += w;
        }
        for (double &w : taps.weight)
            w /= sum;
        out.push_back(taps);
    }
    return out;
}

// An image size, a source region and the factors of one comparison.
struct ResizeCase {
    int width, height;
    Region region;
    double fx, fy;
};

// Resizes random images of every format with each case and compares every element with
// reference(source, clippedRegion, destinationWidth, destinationHeight), allowing the given
// difference for 8-bit and for 16-bit elements.
template <class Reference>
void ExpectNearReference(int code, const std::vector<ResizeCase> &cases, unsigned seed,
                         Reference &&reference, int tolerance8, int tolerance16) {
    for (const Format format : kFormats)
        for (const ResizeCase &c : cases) {
            TestImage source(c.width, c.height, format.channels, format.elementSize);
            source.randomise(seed);
            const Region clipped{c.region.x, c.region.y,
                                 std::min(c.region.width, c.width - c.region.x),
                                 std::min(c.region.height, c.height - c.region.y)};
            const int dw = ReferenceSize(clipped.width, c.fx, 1000);
            const int dh = ReferenceSize(clipped.height, c.fy, 1000);
            TestImage ours(dw, dh, format.channels, format.elementSize);
            ASSERT_EQ(ResizeImage(source, c.region, ours, c.fx, c.fy, code), kPrimOk);
            const TestImage expected = reference(source, clipped, c.fx, c.fy, dw, dh);
            EXPECT_LE(MaxDifference(ours, expected),
                      format.elementSize == 1 ? tolerance8 : tolerance16)
                << "code " << code << ", " << format.channels << " channels, " << c.fx << " x "
                << c.fy;
        }
}

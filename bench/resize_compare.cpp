// Resize speed beside libvips (single-threaded) and stb_image_resize: 4K to 1080p and back with
// nearest neighbour, linear, cubic and Lanczos, for 8-bit four- and three-channel, 16-bit
// one-channel and float one- and four-channel images (float through the engine, which no entry
// point offers). Prints destination megapixels per second of process CPU time (so that other load
// on a shared machine does not inflate the figures) and our / their ratio. Best of several rounds;
// --benchmark_min_time=0.001 runs one short round; --kernel=NAME runs that kernel only.
#include "resize/Resize.h"
#include "resize/ResizeEngine.h"

#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb/stb_image_resize.h>
#include <vips/vips.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

struct Kernel {
    const char *name;
    int code;
    VipsKernel vips;
    int stbFilter; // 0: stb has no such filter
};

const Kernel kKernels[] = {
    {"nearest", kResizeNearest, VIPS_KERNEL_NEAREST, 0},
    {"linear", kResizeLinear, VIPS_KERNEL_LINEAR, STBIR_FILTER_TRIANGLE},
    {"cubic", kResizeCubic, VIPS_KERNEL_CUBIC, STBIR_FILTER_CATMULLROM},
    {"lanczos", kResizeLanczos, VIPS_KERNEL_LANCZOS3, 0},
};

struct Shape {
    int width, height, channels, bytesPerElement;
};

double processSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Processor seconds of the fastest of `rounds` runs.
double bestSeconds(int rounds, const std::function<void()> &run) {
    double best = 1e30;
    for (int r = 0; r < rounds; ++r) {
        const double start = processSeconds();
        run();
        best = std::min(best, processSeconds() - start);
    }
    return best;
}

void runOurs(const std::vector<std::uint8_t> &in, const Shape &s, std::vector<std::uint8_t> &out,
             const Shape &d, double factor, int code) {
    const int inStep = s.width * s.channels * s.bytesPerElement;
    const int outStep = d.width * d.channels * d.bytesPerElement;
    PrimitiveStatus status;
    if (s.bytesPerElement == 4) {
        resize::ResizeRequest r;
        r.source = in.data();
        r.sourceWidth = r.regionWidth = s.width;
        r.sourceHeight = r.regionHeight = s.height;
        r.sourceStep = inStep;
        r.destination = out.data();
        r.destinationStep = outStep;
        r.destinationWidth = d.width;
        r.destinationHeight = d.height;
        r.factorX = r.factorY = factor;
        r.pixelStride = r.channelCount = s.channels;
        r.element = resize::ResizeElement::k32f;
        r.interpolation = code;
        status = resize::ResizeEngine(r);
    } else if (s.bytesPerElement == 2)
        status = ippiResize_16u_C1R(reinterpret_cast<const std::uint16_t *>(in.data()), s.width,
                                    s.height, inStep, 0, 0, s.width, s.height,
                                    reinterpret_cast<std::uint16_t *>(out.data()), outStep, d.width,
                                    d.height, factor, factor, code);
    else
        status = (s.channels == 3 ? ippiResize_8u_C3R : ippiResize_8u_C4R)(
            in.data(), s.width, s.height, inStep, 0, 0, s.width, s.height, out.data(), outStep,
            d.width, d.height, factor, factor, code);
    if (status != kPrimOk)
        std::fprintf(stderr, "resize failed: %d\n", status);
}

// Downscaling reduces with the kernel; enlarging goes through vips_resize, whose kernel picks
// its interpolator.
void runVips(const std::vector<std::uint8_t> &in, const Shape &s, std::vector<std::uint8_t> &out,
             double factor, VipsKernel kernel) {
    const VipsBandFormat formats[] = {VIPS_FORMAT_UCHAR, VIPS_FORMAT_USHORT, VIPS_FORMAT_FLOAT};
    VipsImage *image = vips_image_new_from_memory(in.data(), in.size(), s.width, s.height,
                                                  s.channels, formats[s.bytesPerElement / 2]);
    VipsImage *resized = nullptr;
    const int failed =
        factor < 1.0
            ? vips_reduce(image, &resized, 1.0 / factor, 1.0 / factor, "kernel", kernel, nullptr)
            : vips_resize(image, &resized, factor, "kernel", kernel, nullptr);
    if (failed != 0)
        std::fprintf(stderr, "vips failed: %s\n", vips_error_buffer());
    else {
        std::size_t size = 0;
        void *memory = vips_image_write_to_memory(resized, &size);
        std::memcpy(out.data(), memory, std::min(size, out.size()));
        g_free(memory);
        g_object_unref(resized);
    }
    g_object_unref(image);
}

void runStb(const std::vector<std::uint8_t> &in, const Shape &s, std::vector<std::uint8_t> &out,
            const Shape &d, int filter) {
    const int inStep = s.width * s.channels * s.bytesPerElement;
    const int outStep = d.width * d.channels * d.bytesPerElement;
    const auto f = static_cast<stbir_filter>(filter);
    if (s.bytesPerElement == 4)
        stbir_resize_float_generic(reinterpret_cast<const float *>(in.data()), s.width, s.height,
                                   inStep, reinterpret_cast<float *>(out.data()), d.width, d.height,
                                   outStep, s.channels, STBIR_ALPHA_CHANNEL_NONE, 0,
                                   STBIR_EDGE_CLAMP, f, STBIR_COLORSPACE_LINEAR, nullptr);
    else if (s.bytesPerElement == 2)
        stbir_resize_uint16_generic(
            reinterpret_cast<const stbir_uint16 *>(in.data()), s.width, s.height, inStep,
            reinterpret_cast<stbir_uint16 *>(out.data()), d.width, d.height, outStep, s.channels,
            STBIR_ALPHA_CHANNEL_NONE, 0, STBIR_EDGE_CLAMP, f, STBIR_COLORSPACE_LINEAR, nullptr);
    else
        stbir_resize_uint8_generic(in.data(), s.width, s.height, inStep, out.data(), d.width,
                                   d.height, outStep, s.channels, STBIR_ALPHA_CHANNEL_NONE, 0,
                                   STBIR_EDGE_CLAMP, f, STBIR_COLORSPACE_LINEAR, nullptr);
}

std::string quotient(double numerator, double denominator) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", numerator / denominator);
    return text;
}

} // namespace

int main(int argc, char **argv) {
    bool oneRound = false;
    const char *onlyKernel = nullptr;
    for (int i = 1; i < argc; ++i) {
        oneRound |= std::strncmp(argv[i], "--benchmark_min_time", 20) == 0;
        if (std::strncmp(argv[i], "--kernel=", 9) == 0)
            onlyKernel = argv[i] + 9;
    }
    if (VIPS_INIT(argv[0]) != 0)
        return 1;
    vips_concurrency_set(1);
    vips_cache_set_max(0);
    const int rounds = oneRound ? 1 : 5;
    // One short round shrinks the images so that a smoke run stays quick.
    const int scale = oneRound ? 8 : 1;

    std::printf("%-30s %10s %10s %8s %10s %8s\n", "case (destination MP/s)", "ours", "libvips",
                "ours/vips", "stb", "ours/stb");
    const Shape sizes[] = {{3840 / scale, 2160 / scale, 0, 0}, {1920 / scale, 1080 / scale, 0, 0}};
    for (const auto &[channels, bytes, label] :
         {std::tuple{4, 1, "8u C4"}, std::tuple{3, 1, "8u C3"}, std::tuple{1, 2, "16u C1"},
          std::tuple{1, 4, "32f C1"}, std::tuple{4, 4, "32f C4"}})
        for (int direction = 0; direction < 2; ++direction) {
            Shape s = sizes[direction];
            Shape d = sizes[1 - direction];
            s.channels = d.channels = channels;
            s.bytesPerElement = d.bytesPerElement = bytes;
            const double factor = direction == 0 ? 0.5 : 2.0;
            std::vector<std::uint8_t> in(std::size_t(s.width) * s.height * channels * bytes);
            std::mt19937 random(7);
            if (bytes == 4) // floats of the 8-bit range, never NaN
                for (std::size_t i = 0; i < in.size(); i += 4) {
                    const float v = float(random() % 25600) / 100.0f;
                    std::memcpy(&in[i], &v, 4);
                }
            else
                for (auto &b : in)
                    b = static_cast<std::uint8_t>(random());
            std::vector<std::uint8_t> out(std::size_t(d.width) * d.height * channels * bytes);
            const double megapixels = d.width * double(d.height) / 1e6;
            for (const Kernel &k : kKernels) {
                if (onlyKernel != nullptr && std::strcmp(onlyKernel, k.name) != 0)
                    continue;
                const double ours = megapixels / bestSeconds(rounds, [&] {
                                        runOurs(in, s, out, d, factor, k.code);
                                    });
                const double vips =
                    megapixels / bestSeconds(rounds, [&] { runVips(in, s, out, factor, k.vips); });
                std::string stb = "n/a";
                std::string stbRatio = "n/a";
                if (k.stbFilter != 0) {
                    const double theirs = megapixels / bestSeconds(rounds, [&] {
                                              runStb(in, s, out, d, k.stbFilter);
                                          });
                    stb = std::to_string(theirs).substr(0, 7);
                    stbRatio = quotient(ours, theirs);
                }
                char name[64];
                std::snprintf(name, sizeof name, "%s %dx%d->%dx%d %s", label, s.width, s.height,
                              d.width, d.height, k.name);
                std::printf("%-30s %10.1f %10.1f %8s %10s %8s\n", name, ours, vips,
                            quotient(ours, vips).c_str(), stb.c_str(), stbRatio.c_str());
            }
        }
    vips_shutdown();
    return 0;
}

// libFuzzer target for the argument checks of the image primitives and the resize entry points:
// random sizes, regions, steps, factors, centres and interpolations over buffers exactly as
// large as the arguments claim. Any call either refuses its arguments or stays inside them.
#include "primitives/Primitives.h"
#include "resize/Resize.h"

#include <algorithm>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <limits>
#include <vector>

namespace {

// One image as the arguments describe it: the buffer holds exactly the rows they reach.
struct Image {
    std::int32_t width, height, step;
    std::vector<std::uint8_t> bytes;

    // Steps are whole elements and positive: no callee checks them, they are the caller's to
    // get right.
    Image(FuzzedDataProvider &input, std::int32_t pixelBytes, std::int32_t elementBytes) {
        width = input.ConsumeIntegralInRange<std::int32_t>(-2, 48);
        height = input.ConsumeIntegralInRange<std::int32_t>(-2, 48);
        const std::int32_t row = std::max(width, 0) * pixelBytes;
        step =
            input.ConsumeIntegralInRange<std::int32_t>(1, row + 16) / elementBytes * elementBytes;
        step = std::max(step, elementBytes);
        // A step below a row overlaps rows; the buffer still ends where the last row does.
        const std::int64_t size =
            height > 0 && step > 0 ? std::int64_t{height - 1} * step + row : row;
        bytes.resize(static_cast<std::size_t>(std::max<std::int64_t>(size, 1)));
        input.ConsumeData(bytes.data(), bytes.size());
    }
    // Null now and then, to reach the pointer checks.
    std::uint8_t *Data(FuzzedDataProvider &input) {
        return input.ConsumeIntegralInRange<int>(0, 15) == 0 ? nullptr : bytes.data();
    }
};

double Factor(FuzzedDataProvider &input) {
    const double special[] = {0.0,
                              -1.0,
                              std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity(),
                              1e-9,
                              1e9};
    if (input.ConsumeIntegralInRange<int>(0, 7) == 0)
        return special[input.ConsumeIntegralInRange<int>(0, 5)];
    return input.ConsumeFloatingPointInRange(0.01, 8.0);
}

std::int32_t Interpolation(FuzzedDataProvider &input) {
    const std::int32_t modes[] = {
        kResizeNearest, kResizeLinear, kResizeCubic, kResizeSuperSample, kResizeLanczos, 0, 3, -1};
    return modes[input.ConsumeIntegralInRange<int>(0, 7)];
}

void Resize(FuzzedDataProvider &input) {
    const int entry = input.ConsumeIntegralInRange<int>(0, 4);
    const std::int32_t channels[] = {3, 4, 1, 1, 4};
    const std::int32_t elementBytes = entry == 3 ? 2 : 1;
    Image source(input, channels[entry] * elementBytes, elementBytes);
    Image destination(input, channels[entry] * elementBytes, elementBytes);
    const std::int32_t x = input.ConsumeIntegralInRange<std::int32_t>(-4, 52);
    const std::int32_t y = input.ConsumeIntegralInRange<std::int32_t>(-4, 52);
    const std::int32_t w = input.ConsumeIntegralInRange<std::int32_t>(-4, 52);
    const std::int32_t h = input.ConsumeIntegralInRange<std::int32_t>(-4, 52);
    const double fx = Factor(input);
    const double fy = Factor(input);
    const std::int32_t mode = Interpolation(input);
    const std::uint8_t *from = source.Data(input);
    std::uint8_t *to = destination.Data(input);
    switch (entry) {
    case 0:
        ippiResize_8u_C3R(from, source.width, source.height, source.step, x, y, w, h, to,
                          destination.step, destination.width, destination.height, fx, fy, mode);
        break;
    case 1:
        ippiResize_8u_C4R(from, source.width, source.height, source.step, x, y, w, h, to,
                          destination.step, destination.width, destination.height, fx, fy, mode);
        break;
    case 2:
        ippiResize_8u_C1R(from, source.width, source.height, source.step, x, y, w, h, to,
                          destination.step, destination.width, destination.height, fx, fy, mode);
        break;
    case 3:
        // Rows of 16-bit samples: the byte buffers are reused as such (vector data is aligned).
        ippiResize_16u_C1R(reinterpret_cast<const std::uint16_t *>(from), source.width,
                           source.height, source.step, x, y, w, h,
                           reinterpret_cast<std::uint16_t *>(to), destination.step,
                           destination.width, destination.height, fx, fy, mode);
        break;
    default: {
        const double cx = input.ConsumeFloatingPointInRange(-64.0, 64.0);
        const double cy = input.ConsumeBool() ? std::numeric_limits<double>::quiet_NaN()
                                              : input.ConsumeFloatingPointInRange(-64.0, 64.0);
        ippiResizeCenter_8u_C4R(from, source.width, source.height, source.step, x, y, w, h, to,
                                destination.step, destination.width, destination.height, fx, fy, cx,
                                cy, mode);
    }
    }
}

// The image primitives share one check of pointers and sizes; three of them, with one region over
// two images of their own steps.
void ImagePrimitive(FuzzedDataProvider &input) {
    Image source(input, 1, 1);
    Image destination(input, 1, 1);
    const std::int32_t width = std::min(source.width, destination.width);
    const std::int32_t height = std::min(source.height, destination.height);
    const std::uint8_t *from = source.Data(input);
    std::uint8_t *to = destination.Data(input);
    const std::uint8_t value = input.ConsumeIntegral<std::uint8_t>();
    switch (input.ConsumeIntegralInRange<int>(0, 2)) {
    case 0:
        ippiCopy_8u_C1R(from, source.step, to, destination.step, width, height);
        break;
    case 1:
        ippiSet_8u_C1R(value, to, destination.step, width, height);
        break;
    default:
        ippiAddC_8u_C1RSfs(from, source.step, value, to, destination.step, width, height,
                           input.ConsumeIntegralInRange<std::int32_t>(-20, 20));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzedDataProvider input(data, size);
    if (input.ConsumeBool())
        Resize(input);
    else
        ImagePrimitive(input);
    return 0;
}

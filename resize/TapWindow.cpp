#include "resize/TapWindow.h"

#include <algorithm>
#include <cstring>

namespace resize {

namespace {

constexpr std::int64_t kWindow = 128;

// The low n bits.
std::uint64_t lowBits(std::int64_t n) {
    return n >= 64 ? ~std::uint64_t{0} : n <= 0 ? 0 : (std::uint64_t{1} << n) - 1;
}

} // namespace

bool PlanTapWindow(const std::int64_t *firstTap, int lanes, int taps, std::int64_t tapBytes,
                   int elementBytes, TapWindow &out) {
    std::memset(&out, 0, sizeof out);
    const std::int64_t low = *std::min_element(firstTap, firstTap + lanes);
    const std::int64_t high =
        *std::max_element(firstTap, firstTap + lanes) + (taps - 1) * tapBytes + elementBytes - 1;
    const std::int64_t span = high - low + 1;
    if (span > kWindow)
        return false;
    for (int l = 0; l < lanes; ++l)
        for (int b = 0; b < elementBytes; ++b)
            out.index[4 * l + b] = static_cast<std::uint8_t>(firstTap[l] - low + b);
    out.base = low;
    out.loadLow = lowBits(span);
    out.loadHigh = lowBits(span - 64);
    return true;
}

std::uint64_t LaneElementBytes(int elementBytes) {
    const std::uint64_t lane = lowBits(elementBytes);
    std::uint64_t mask = 0;
    for (int l = 0; l < 16; ++l)
        mask |= lane << (4 * l);
    return mask;
}

} // namespace resize

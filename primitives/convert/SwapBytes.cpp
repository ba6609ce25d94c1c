#include "primitives/convert/Convert.h"

#include "primitives/core/ElementWise.h"

#include <utility>

using namespace primitives;

namespace {

std::uint16_t Swap16(std::uint16_t x) {
    return static_cast<std::uint16_t>((x >> 8) | (x << 8));
}

std::uint32_t Swap32(std::uint32_t x) {
    return (x >> 24) | ((x >> 8) & 0x0000FF00u) | ((x << 8) & 0x00FF0000u) | (x << 24);
}

} // namespace

PrimitiveStatus ippsSwapBytes_16u(const std::uint16_t *src, std::uint16_t *dst, std::int32_t len) {
    return MapChecked(src, dst, len, Swap16);
}

PrimitiveStatus ippsSwapBytes_32u(const std::uint32_t *src, std::uint32_t *dst, std::int32_t len) {
    return MapChecked(src, dst, len, Swap32);
}

PrimitiveStatus ippsSwapBytes_32u_I(std::uint32_t *srcDst, std::int32_t len) {
    return ippsSwapBytes_32u(srcDst, srcDst, len);
}

PrimitiveStatus ippsSwapBytes_24u(const std::uint8_t *src, std::uint8_t *dst, std::int32_t len) {
    const PrimitiveStatus status = CheckVectorArgs(len, src, dst);
    if (status == kPrimOk) {
        for (std::int64_t i = 0; i < std::int64_t{len} * 3; i += 3) {
            const std::uint8_t first = src[i];
            dst[i] = src[i + 2];
            dst[i + 1] = src[i + 1];
            dst[i + 2] = first;
        }
    }
    return status;
}

#include "platform/graphics/SizedData.h"

#include "platform/graphics/Graphic.h"
#include "platform/rtl/Stream.h"

namespace platform {

std::vector<uint8_t> ReadSizedData(TStream &stream) {
    uint8_t count[4];
    if (stream.Read(count, 4) != 4)
        throw EInvalidGraphic("Picture data ends before its size");
    const int64_t size =
        int32_t(count[0] | count[1] << 8 | count[2] << 16 | uint32_t(count[3]) << 24);
    if (size < 0 || size > stream.Size() - stream.Position())
        throw EInvalidGraphic("Picture data size " + std::to_string(size) +
                              " does not match the data");
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    stream.ReadBuffer(bytes.data(), size);
    return bytes;
}

void WriteSizedData(TStream &stream, const std::vector<uint8_t> &bytes) {
    const uint32_t size = uint32_t(bytes.size());
    const uint8_t count[4] = {uint8_t(size), uint8_t(size >> 8), uint8_t(size >> 16),
                              uint8_t(size >> 24)};
    stream.WriteBuffer(count, 4);
    stream.WriteBuffer(bytes.data(), int64_t(bytes.size()));
}

std::vector<uint8_t> ReadRemaining(TStream &stream) {
    const int64_t left = stream.Size() - stream.Position();
    std::vector<uint8_t> bytes(size_t(left > 0 ? left : 0));
    stream.ReadBuffer(bytes.data(), int64_t(bytes.size()));
    return bytes;
}

} // namespace platform

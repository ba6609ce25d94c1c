#include "platform/graphics/BmpHeader.h"

#include "platform/graphics/Graphic.h"
#include "platform/graphics/LittleEndian.h"

#include <algorithm>
#include <string>

namespace platform {

BmpHeader ReadBmpHeader(const std::vector<uint8_t> &b) {
    if (b.size() < kBmpFileHeader + 4 || b[0] != 'B' || b[1] != 'M')
        throw EInvalidGraphic("Invalid bitmap: no BMP header");
    BmpHeader h;
    h.pixelOffset = LittleU32(b, 10);
    h.infoSize = LittleU32(b, kBmpFileHeader);
    h.core = h.infoSize == 12;
    // Past the core header the bit count sits at info bytes 14-15: a shorter header lacks it.
    if (!h.core && h.infoSize < 16)
        throw EInvalidGraphic("Invalid bitmap: an info header of " + std::to_string(h.infoSize) +
                              " bytes");
    if (kBmpFileHeader + std::min<uint64_t>(h.infoSize, kBmpHeaderFields - kBmpFileHeader) >
        b.size())
        throw EInvalidGraphic("Invalid bitmap: header beyond the data");
    h.width = h.core ? int16_t(LittleU16(b, 18)) : int32_t(LittleU32(b, 18));
    h.height = h.core ? int16_t(LittleU16(b, 20)) : int32_t(LittleU32(b, 22));
    h.bitsPerPixel = LittleU16(b, h.core ? 24 : 28);
    // Fields the info header is too short for keep their defaults.
    if (h.infoSize >= 20)
        h.compression = LittleU32(b, 30);
    if (h.infoSize >= 36)
        h.colorsUsed = LittleU32(b, 46);
    return h;
}

} // namespace platform

#include "graphics/helpers/MakeColor.h"

namespace graphics {

ARGB MakeColor(uint8_t alpha, TColor color) {
    const uint32_t rgb = uint32_t(ColorToRGB(color));
    return MakeColor(alpha, platform::GetRValue(rgb), platform::GetGValue(rgb),
                     platform::GetBValue(rgb));
}

ARGB ColorToARGB(TColor color) {
    return MakeColor(255, color);
}

} // namespace graphics

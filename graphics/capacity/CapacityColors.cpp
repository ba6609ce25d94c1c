#include "graphics/capacity/CapacityColors.h"

#include "graphics/helpers/Round.h"

#include <algorithm>
#include <cstdint>

namespace graphics {

namespace {

// The three channels of a colour, system colours resolved.
struct Channels {
    explicit Channels(TColor color) {
        const uint32_t rgb = uint32_t(ColorToRGB(color));
        value[0] = platform::GetRValue(rgb);
        value[1] = platform::GetGValue(rgb);
        value[2] = platform::GetBValue(rgb);
    }
    uint8_t value[3];
};

TColor FromChannels(const int32_t (&c)[3]) {
    return TColor(platform::RGB(uint8_t(c[0]), uint8_t(c[1]), uint8_t(c[2])));
}

} // namespace

TColor DarkenColor(TColor Color, int Percent) {
    const Channels in(Color);
    int32_t out[3];
    for (int i = 0; i < 3; ++i)
        out[i] = std::clamp(Round(in.value[i] * (100.0L - Percent) / 100), 0, 255);
    return FromChannels(out);
}

TColor BlendColor(TColor A, TColor B, int Percent) {
    if (Percent >= 100)
        return A;
    if (Percent <= 0)
        return B;
    // Extended precision keeps the halves of the original arithmetic (10 % of 255 is 25.5).
    const long double p = Percent / 100.0L;
    const Channels a(A), b(B);
    int32_t out[3];
    for (int i = 0; i < 3; ++i)
        out[i] = std::min(Round(double(p * a.value[i] + (1 - p) * b.value[i])), 255);
    return FromChannels(out);
}

} // namespace graphics

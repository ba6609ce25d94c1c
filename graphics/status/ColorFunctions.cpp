#include "graphics/status/ColorFunctions.h"

#include <algorithm>
#include <cmath>

namespace graphics {

void RGBtoHSV(double R, double G, double B, double &H, double &S, double &V) {
    V = std::max({R, G, B});
    const double delta = V - std::min({R, G, B});
    S = V == 0 ? 0 : delta / V;
    if (S == 0) {
        H = std::nan("");
        return;
    }
    if (R == V)
        H = (G - B) * 60 / delta;
    else if (G == V)
        H = (B - R) * 60 / delta + 120;
    else
        H = (R - G) * 60 / delta + 240;
    if (H < 0)
        H += 360;
}

void HSVtoRGB(double H, double S, double V, double &R, double &G, double &B) {
    if (S == 0) {
        if (!std::isnan(H))
            throw EColorError("HSVtoRGB: S = 0 and H has a value");
        R = G = B = V;
        return;
    }
    if (H == 360)
        H = 0;
    // Truncated towards zero, so hues just below 0 still fall in the first sector. A hue with
    // no sector (NaN included) gives the grey of V rather than leaving a caller's variables
    // unwritten.
    const double sectorValue = std::trunc(H / 60);
    if (!(sectorValue >= 0 && sectorValue <= 5)) {
        R = G = B = V;
        return;
    }
    const int sector = int(sectorValue);
    const double f = H / 60 - sector;
    const double p = V * (1 - S);
    const double q = V * (1 - S * f);
    const double t = V * (1 - S * (1 - f));
    const double table[6][3] = {{V, t, p}, {q, V, p}, {p, V, t}, {p, q, V}, {t, p, V}, {V, p, q}};
    R = table[sector][0];
    G = table[sector][1];
    B = table[sector][2];
}

TColor ShiftColor(TColor color, int32_t amount) {
    const uint32_t rgb = uint32_t(ColorToRGB(color));
    auto shifted = [amount](uint8_t channel) {
        return uint8_t(std::clamp(int32_t(channel) + amount, 0, 255));
    };
    return TColor(platform::RGB(shifted(platform::GetRValue(rgb)),
                                shifted(platform::GetGValue(rgb)),
                                shifted(platform::GetBValue(rgb))));
}

} // namespace graphics

// The track bar's colour presets: one row per style for the track; the progress takes the
// style's face.
#include "controls/trackbar/AdvSmoothTrackBar.h"

#include "controls/common/StyleFaces.h"

#include <optional>

namespace controls {

using graphics::TSmoothStyle;
using platform::clBtnFace;
using platform::TColor;

namespace {

// The colours one style gives the track.
struct TTrackLook {
    TColor Color, ColorTo, Border;
};

constexpr TColor kSilver = 0xC0C0C0;

// Indexed by TSmoothStyle; tsCustom changes the thumb only.
const std::optional<TTrackLook> kTracks[] = {
    TTrackLook{0xFFD2AF, 0xFFD2AF, kSilver},
    TTrackLook{0xE6D8D8, 0xE6D8D8, kSilver},
    TTrackLook{0xCFF0EA, 0xCFF0EA, kSilver},
    TTrackLook{0xF2F2F2, 0xF2F2F2, kSilver},
    TTrackLook{0xFFD2AF, 0xFFD2AF, kSilver},
    TTrackLook{0x5C534C, 0x5C534C, kSilver},
    TTrackLook{0xB6B6B6, 0xB6B6B6, kSilver},
    TTrackLook{0xF5F9FA, 0xF5F9FA, kSilver},
    std::nullopt, // tsCustom
    TTrackLook{0xCAC1BA, 0xCAC1BA, kSilver},
    TTrackLook{0xFFFDF9, 0xFFFAF0, 0xFCF2DA},
    TTrackLook{0xFCEBDC, 0xFCDBC1, 0xCEA27D},
    TTrackLook{clBtnFace, clBtnFace, 0x808080},
    TTrackLook{0xFFFFFF, 0xF1EFED, 0xEDEDEC},
    TTrackLook{0xFFFFFF, 0xF1EFED, 0xEDEDEC},
    TTrackLook{0xFFFFFF, 0xF1EFED, 0xEDEDEC},
};

} // namespace

void TAdvSmoothTrackBar::SetComponentStyle(TSmoothStyle AStyle) {
    FThumbFill->SetRounding(10);
    FThumbFill->SetBorderColor(0x808080);
    FThumbFill->SetColor(0xFFFFFF);
    FThumbFill->SetColorTo(0xFFFFFF);
    FThumbFill->SetGradientType(graphics::gtForwardDiagonal);
    FThumbFill->SetOpacityTo(0);
    const TStyleFace *face = StyleFace(AStyle);
    if (!face)
        return;
    const TTrackLook &track = *kTracks[AStyle];
    FFill->SetColor(track.Color);
    FFill->SetColorTo(track.ColorTo);
    FFill->SetBorderColor(track.Border);
    ApplyStyleFace(*face, *FProgressFill);
}

} // namespace controls

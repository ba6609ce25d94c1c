// The track bar's colour presets: one row per style for the track and the progress.
#include "controls/trackbar/AdvSmoothTrackBar.h"

#include <optional>

namespace controls {

using graphics::TSmoothStyle;
using platform::clBtnFace;
using platform::clNone;
using platform::TColor;

namespace {

// The colours one style gives the track (F) and the progress (P).
struct TTrackBarLook {
    TColor FillColor, FillColorTo, FillBorder;
    TColor Progress, ProgressTo, ProgressMirror, ProgressMirrorTo, ProgressBorder;
    bool VerticalProgressMirror;
};

constexpr TColor kSilver = 0xC0C0C0;

// Indexed by TSmoothStyle; tsCustom changes the thumb only.
const std::optional<TTrackBarLook> kLooks[] = {
    TTrackBarLook{0xFFD2AF, 0xFFD2AF, kSilver, 0xFCE1CB, 0xE0A57D, clNone, clNone, 0x962D00, true},
    TTrackBarLook{0xE6D8D8, 0xE6D8D8, kSilver, 0xECE2E1, 0xB39698, clNone, clNone, 0x947C7C, true},
    TTrackBarLook{0xCFF0EA, 0xCFF0EA, kSilver, 0xCFF0EA, 0x8CC0B1, clNone, clNone, 0x588060, true},
    TTrackBarLook{0xF2F2F2, 0xF2F2F2, kSilver, 0xFFFFFF, 0xC9D1D5, clNone, clNone, 0x808080, true},
    TTrackBarLook{0xFFD2AF, 0xFFD2AF, kSilver, 0xFFEFE3, 0xFFDDC4, 0xFFD1AD, 0xFFDBC0, 0xFFD1AD,
                  true},
    TTrackBarLook{0x5C534C, 0x5C534C, kSilver, 0xF9F8F8, 0xE4E2DF, 0xD1CBC7, 0xE2DEDB, 0x000000,
                  true},
    TTrackBarLook{0xB6B6B6, 0xB6B6B6, kSilver, 0xFFFFFF, clBtnFace, clNone, clNone, 0x000000, true},
    TTrackBarLook{0xF5F9FA, 0xF5F9FA, kSilver, 0xF5F9FA, 0xA8C0C0, clNone, clNone, 0x962D00, true},
    std::nullopt, // tsCustom
    TTrackBarLook{0xCAC1BA, 0xCAC1BA, kSilver, 0xFAEEEB, 0xE5DBD7, 0xE2D8D4, 0xD1C7C5, 0x000000,
                  true},
    TTrackBarLook{0xFFFDF9, 0xFFFAF0, 0xFCF2DA, 0xFEF9F0, 0xFDF0D7, clNone, clNone, 0xFEDF9A, true},
    TTrackBarLook{0xFCEBDC, 0xFCDBC1, 0xCEA27D, 0xFDFBFA, 0xFDF3EB, clNone, clNone, 0xFBD6B8, true},
    TTrackBarLook{clBtnFace, clBtnFace, 0x808080, 0xC0C0C0, 0xC0C0C0, clNone, clNone, 0x808080,
                  false},
    TTrackBarLook{0xFFFFFF, 0xF1EFED, 0xEDEDEC, 0xFDF6EF, 0xF0DAC7, clNone, clNone, 0xC7B29F, true},
    TTrackBarLook{0xFFFFFF, 0xF1EFED, 0xEDEDEC, 0xD4CFCB, 0xEDE5E0, clNone, clNone, 0xD2CDC8, true},
    TTrackBarLook{0xFFFFFF, 0xF1EFED, 0xEDEDEC, 0xBFBFBF, 0x919191, clNone, clNone, 0x6D6D6D, true},
};

} // namespace

void TAdvSmoothTrackBar::SetComponentStyle(TSmoothStyle AStyle) {
    FThumbFill->SetRounding(10);
    FThumbFill->SetBorderColor(0x808080);
    FThumbFill->SetColor(0xFFFFFF);
    FThumbFill->SetColorTo(0xFFFFFF);
    FThumbFill->SetGradientType(graphics::gtForwardDiagonal);
    FThumbFill->SetOpacityTo(0);
    if (size_t(AStyle) >= std::size(kLooks) || !kLooks[AStyle])
        return;
    const TTrackBarLook &look = *kLooks[AStyle];
    FFill->SetColor(look.FillColor);
    FFill->SetColorTo(look.FillColorTo);
    FFill->SetBorderColor(look.FillBorder);
    FProgressFill->SetColor(look.Progress);
    FProgressFill->SetColorTo(look.ProgressTo);
    FProgressFill->SetColorMirror(look.ProgressMirror);
    FProgressFill->SetColorMirrorTo(look.ProgressMirrorTo);
    FProgressFill->SetBorderColor(look.ProgressBorder);
    if (look.VerticalProgressMirror)
        FProgressFill->SetGradientMirrorType(graphics::gtVertical);
}

} // namespace controls

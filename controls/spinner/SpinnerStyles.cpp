// The spinner's colour presets: the control's fill runs from black to the style's accent and
// back, the columns take the style's face; the layers and the selection band are common.
#include "controls/spinner/AdvSmoothSpinner.h"

#include "controls/common/StyleFaces.h"

#include <iterator>

namespace controls {

using graphics::TGDIPFill;
using graphics::TSmoothStyle;
using platform::TColor;

namespace {

constexpr TColor kBlack = 0x000000;
constexpr TColor kWhite = 0xFFFFFF;

// The accent of the control's fill, indexed by TSmoothStyle (tsCustom's is unused).
constexpr TColor kAccents[] = {
    0xDCB698, 0xC4B4B4, 0x9CC8BC, 0xC0C0C0, 0xDCB698, 0x8C8078, 0xC8C8C8, 0xC8D8D8,
    kBlack,   0xB8B0A8, 0xF0D8B0, 0xE8C8A8, 0x808080, 0xE0C8B0, 0xC8C0B8, 0x606060,
};

// A gradient and its mirror as the presets write them.
void SetFace(TGDIPFill &fill, TColor color, TColor colorTo, TColor mirror, TColor mirrorTo,
             TColor border) {
    ApplyStyleFace({color, colorTo, mirror, mirrorTo, border, true}, fill);
}

} // namespace

void TAdvSmoothSpinner::SetComponentStyle(TSmoothStyle AStyle) {
    TGDIPFill &hover = *FColumnAppearance->HoverFill();
    hover.SetGlow(graphics::gmNone);
    if (const TStyleFace *face = StyleFace(AStyle); face && size_t(AStyle) < std::size(kAccents)) {
        const TColor accent = kAccents[AStyle];
        SetFace(*FFill, kBlack, accent, accent, kBlack, 0x808080);
        FFill->SetGradientType(graphics::gtVertical);
        ApplyStyleFace(*face, *FColumnAppearance->Fill());
        SetFace(*FColumnAppearance->DisabledFill(), 0xF2F2F2, 0xB6B6B6, 0xB6B6B6, 0xF2F2F2,
                face->Border);
        SetFace(hover, 0xEBFDFF, 0xACECFF, 0x59DAFF, 0xA4E9FF, 0x99CEDB);
        if (AStyle == graphics::tsOffice2010Black)
            hover.SetGlow(graphics::gmRadialGradient);
        FSelectedFill->SetColor(kWhite);
        FSelectedFill->SetOpacity(40);
        FSelectedFill->SetGradientType(graphics::gtVertical);
        FSelectedFill->SetColorTo(kWhite);
        FSelectedFill->SetOpacityTo(60);
        FSelectedFill->SetBorderColor(0xC0C0C0);
    }
    FTopLayerFill->SetColor(kBlack);
    FTopLayerFill->SetOpacity(200);
    FTopLayerFill->SetGradientType(graphics::gtVertical);
    FTopLayerFill->SetColorTo(kWhite);
    FTopLayerFill->SetOpacityTo(10);
    FBottomLayerFill->SetColor(kWhite);
    FBottomLayerFill->SetOpacity(10);
    FBottomLayerFill->SetGradientType(graphics::gtVertical);
    FBottomLayerFill->SetColorTo(kBlack);
    FBottomLayerFill->SetOpacityTo(200);
}

} // namespace controls

// The gauge's colour presets, one row per look.
#include "controls/gauge/AdvSmoothGauge.h"

#include "platform/gdi/Font.h"

#include <optional>

namespace controls {

using namespace platform;
using graphics::TSmoothStyle;

namespace {

/// The colours one look writes, in the order they are written.
struct TGaugeLook {
    TColor Arc, InnerCircle, OuterCircle, Threshold, DigitBackGround, Digit, Division, SubDivision,
        Needle, InnerCenter;
    std::optional<TColor> InnerCenterTo; // not every look writes it
    TColor OuterCenter, Shine, ValueFont;
};

constexpr std::nullopt_t keep = std::nullopt;

// In the order of TSmoothStyle; tsCustom writes none of these.
const std::optional<TGaugeLook> kLooks[] = {
    TGaugeLook{0xD68759, 0xD68759, 0xFFD2AF, 0xFFD2AF, 0xD68759, 0x962D00, 0x962D00, 0x962D00,
               0x962D00, 0xFFD2AF, keep, 0x933803, 0xD68759, 0x962D00},
    TGaugeLook{0xBDA4A5, 0xBDA4A5, 0xE6D8D8, 0xE6D8D8, 0xBDA4A5, 0x947C7C, 0x947C7C, 0x947C7C,
               0x947C7C, 0xE6D8D8, 0xE6D8D8, 0x957475, 0xBDA4A5, 0x947C7C},
    TGaugeLook{0x82C0AF, 0x82C0AF, 0xCFF0EA, 0xCFF0EA, 0x82C0AF, 0x447A63, 0x447A63, 0x447A63,
               0x447A63, 0x447A63, 0x447A63, 0x447A63, 0x447A63, 0x447A63},
    TGaugeLook{0x808080, 0x808080, 0xF2F2F2, 0xF2F2F2, 0x808080, 0x808080, 0x808080, 0x808080,
               0x808080, 0xF2F2F2, 0xF2F2F2, 0x808080, 0x808080, 0x808080},
    TGaugeLook{0xFFEFE3, 0xFFD2AF, 0xFFD2AF, 0xFFD2AF, 0xFFEFE3, 0x962D00, 0x962D00, 0x962D00,
               0xFFD2AF, 0xFFD2AF, 0xFFD2AF, 0xFFD1AD, 0xFFEFE3, 0x962D00},
    TGaugeLook{0xF2F1F0, 0x5C534C, 0x5C534C, 0x5C534C, 0xF2F1F0, 0xF2F1F0, 0xF2F1F0, 0xF2F1F0,
               0xF2F1F0, 0xF2F1F0, 0xF2F1F0, 0xFFD1AD, 0xF2F1F0, 0xF2F1F0},
    TGaugeLook{0x5C534C, clBtnFace, clBtnFace, clBtnFace, 0x5C534C, 0x5C534C, 0x5C534C, 0x5C534C,
               0x5C534C, 0x5C534C, 0x5C534C, 0xFFD1AD, 0x5C534C, 0x5C534C},
    TGaugeLook{0xF5F9FA, 0xEBEEEF, 0xEBEEEF, 0x5C534C, 0xF5F9FA, 0x5C534C, 0x5C534C, 0x5C534C,
               0x5C534C, 0xF5F9FA, 0xF5F9FA, 0xFFD1AD, 0xF5F9FA, 0x5C534C},
    std::nullopt,
    TGaugeLook{0xCAC1BA, 0xCAC1BA, 0xCAC1BA, 0xF8F7F6, 0xCAC1BA, 0x5C534C, 0x5C534C, 0x5C534C,
               0x5C534C, 0xF5F9FA, 0xF5F9FA, 0xFFD1AD, 0xF8F7F6, 0x5C534C},
    TGaugeLook{0xE0DAD1, 0xF3F1EA, 0xADA9A5, 0xD8CEC2, 0xFFFFFF, 0x000000, 0xB3ADA2, 0xD2D9DE,
               0x989684, 0xFDF8F1, 0x000000, 0xFCEFD5, 0xD1D1D1, 0x000000},
    TGaugeLook{0xE0DAD1, 0xF3F1EA, 0xADA9A5, 0xD8CEC2, 0xFFFFFF, 0x000000, 0xB3ADA2, 0xD2D9DE,
               0x989684, 0xFDF8F1, 0x000000, 0xFCEFD5, 0xD1D1D1, 0x000000},
    TGaugeLook{clBtnFace, clBtnFace, clBtnFace, 0x808080, clBtnFace, 0x000000, 0x808080, 0x808080,
               0x808080, 0x808080, 0x808080, clHighlight, clNone, 0x000000},
    TGaugeLook{0xDEC1A9, 0xEAD3BF, 0xC7B29F, 0xFDF5ED, 0x795C44, 0x795C44, 0x5B391E, 0x5B391E,
               0x962D00, 0xFDF5ED, keep, 0xDEC1A9, 0xEAD3BF, 0x962D00},
    TGaugeLook{0x7C6D66, 0xD4CFCB, 0xD2CDC8, 0xEDDBCD, 0xFDFCFB, 0x7C6D66, 0xD3CECA, 0xD3CECA,
               0x7C6D66, 0xFDF5ED, keep, 0xDEC1A9, 0xFDFCFB, 0x7C6D66},
    TGaugeLook{0xD7D7D6, 0x656565, 0x6F6F6F, 0xF2F2F1, 0xCFCFCF, 0x2A2A2A, 0x828282, 0x828282,
               0x656565, 0xF5F9FA, keep, 0x656565, 0xFFFFFF, 0xFFFFFF},
};
static_assert(std::size(kLooks) == graphics::tsOffice2010Black + 1);

} // namespace

void TAdvSmoothGauge::SetComponentStyle(TSmoothStyle AStyle) {
    if (size_t(AStyle) >= std::size(kLooks))
        return;
    if (const std::optional<TGaugeLook> &look = kLooks[AStyle]) {
        FArc->SetColor(look->Arc);
        FInnerCircle->SetColor(look->InnerCircle);
        FOuterCircle->SetColor(look->OuterCircle);
        FArc->Threshold()->SetColor(look->Threshold);
        FDigit->SetBackGroundColor(look->DigitBackGround);
        FDigit->SetColor(look->Digit);
        SetDivisionColor(look->Division);
        SetSubDivisionColor(look->SubDivision);
        FNeedle->SetColor(look->Needle);
        FNeedle->SetInnerCenterColor(look->InnerCenter);
        if (look->InnerCenterTo)
            FNeedle->SetInnerCenterColorTo(*look->InnerCenterTo);
        FNeedle->SetOuterCenterColor(look->OuterCenter);
        FNeedle->SetShineColor(look->Shine);
        FValueFont->SetColor(look->ValueFont);
    }
    fFont->SetColor(FValueFont->Color());
}

} // namespace controls

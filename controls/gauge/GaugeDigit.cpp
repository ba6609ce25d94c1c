#include "controls/gauge/GaugeDigit.h"

#include "platform/rtl/ClassBuilder.h"

namespace controls {

using platform::TColor;

PLATFORM_DESCRIBE(
    TAdvSmoothGaugeDigit,
    .Property("Alignment", &TAdvSmoothGaugeDigit::Alignment, &TAdvSmoothGaugeDigit::SetAlignment)
        .Default(platform::taCenter)
        .Property("BackGroundColor", &TAdvSmoothGaugeDigit::BackGroundColor,
                  &TAdvSmoothGaugeDigit::SetBackGroundColor)
        .Default(TColor(0x808080))
        .TypeName("TColor")
        .Property("BackGroundOpacity", &TAdvSmoothGaugeDigit::BackGroundOpacity,
                  &TAdvSmoothGaugeDigit::SetBackGroundOpacity)
        .Default(int32_t(30))
        .Property("Color", &TAdvSmoothGaugeDigit::Color, &TAdvSmoothGaugeDigit::SetColor)
        .Default(TColor(0x00FC7C))
        .TypeName("TColor")
        .Property("Visible", &TAdvSmoothGaugeDigit::Visible, &TAdvSmoothGaugeDigit::SetVisible)
        .Default(true))

void TAdvSmoothGaugeDigit::Assign(platform::TPersistent *Source) {
    auto *source = dynamic_cast<TAdvSmoothGaugeDigit *>(Source);
    if (!source)
        return;
    fColor = source->fColor;
    fBackgroundColor = source->fBackgroundColor;
    fBackgroundOpacity = source->fBackgroundOpacity;
    FVisible = source->FVisible;
    FAlignment = source->FAlignment;
    Changed();
}

} // namespace controls

#include "controls/gauge/GaugeNeedle.h"

#include "platform/rtl/ClassBuilder.h"

namespace controls {

using platform::TColor;
using TNeedle = TAdvSmoothGaugeNeedle;

PLATFORM_DESCRIBE(TAdvSmoothGaugeNeedle,
                  .Property("Color", &TNeedle::Color, &TNeedle::SetColor)
                      .Default(TColor(0x00FC7C))
                      .TypeName("TColor")
                      .Property("InnerCenterColor", &TNeedle::InnerCenterColor,
                                &TNeedle::SetInnerCenterColor)
                      .Default(TColor(0x8B0000))
                      .TypeName("TColor")
                      .Property("InnerCenterColorTo", &TNeedle::InnerCenterColorTo,
                                &TNeedle::SetInnerCenterColorTo)
                      .Default(TColor(0x8B0000))
                      .TypeName("TColor")
                      .Property("InnerCenterOpacity", &TNeedle::InnerCenterOpacity,
                                &TNeedle::SetInnerCenterOpacity)
                      .Default(int32_t(255))
                      .Property("OuterCenterColor", &TNeedle::OuterCenterColor,
                                &TNeedle::SetOuterCenterColor)
                      .Default(TColor(0xFF0000))
                      .TypeName("TColor")
                      .Property("OuterCenterColorTo", &TNeedle::OuterCenterColorTo,
                                &TNeedle::SetOuterCenterColorTo)
                      .Default(TColor(0xFF0000))
                      .TypeName("TColor")
                      .Property("OuterCenterOpacity", &TNeedle::OuterCenterOpacity,
                                &TNeedle::SetOuterCenterOpacity)
                      .Default(int32_t(100))
                      .Property("ShineColor", &TNeedle::ShineColor, &TNeedle::SetShineColor)
                      .Default(TColor(0x00FC7C))
                      .TypeName("TColor")
                      .Property("ShineColorTo", &TNeedle::ShineColorTo, &TNeedle::SetShineColorTo)
                      .Default(TColor(0xD3D3D3))
                      .TypeName("TColor"))

TAdvSmoothGaugeNeedle::TAdvSmoothGaugeNeedle(TAdvSmoothGauge *AOwner) : TGaugePart(AOwner) {
    // The defaults after Color go through the writers, as every later write does.
    SetShineColor(0x00FC7C);
    SetShineColorTo(0xD3D3D3);
    SetOuterCenterColor(0xFF0000);
    SetOuterCenterColorTo(0xFF0000);
    SetOuterCenterOpacity(100);
    SetInnerCenterColor(0x8B0000);
    SetInnerCenterColorTo(0x8B0000);
    SetInnerCenterOpacity(255);
}

void TAdvSmoothGaugeNeedle::Assign(platform::TPersistent *Source) {
    auto *source = dynamic_cast<TAdvSmoothGaugeNeedle *>(Source);
    if (!source)
        return;
    FColor = source->FColor;
    FShineColor = source->FShineColor;
    FShineColorTo = source->FShineColorTo;
    FOuterCenterColor = source->FOuterCenterColor;
    FOuterCenterColorTo = source->FOuterCenterColorTo;
    FOuterCenterOpacity = source->FOuterCenterOpacity;
    FInnerCenterColor = source->FInnerCenterColor;
    FInnerCenterColorTo = source->FInnerCenterColorTo;
    FInnerCenterOpacity = source->FInnerCenterOpacity;
    Changed();
}

} // namespace controls

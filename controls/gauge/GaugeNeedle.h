// The settings of the gauge's needle and its two-part centre cap.
#pragma once

#include "controls/gauge/GaugePart.h"

#include "platform/gdi/Color.h"

#include <cstdint>

namespace controls {

/// Needle body and shine colours, and the colours and opacities of the outer and inner cap.
class TAdvSmoothGaugeNeedle : public TGaugePart {
    PLATFORM_CLASS(TGaugePart)

    explicit TAdvSmoothGaugeNeedle(TAdvSmoothGauge *AOwner);
    /// Copies every colour and opacity from another needle, then reports.
    void Assign(platform::TPersistent *Source) override;

    platform::TColor Color() const { return FColor; }
    void SetColor(platform::TColor Value) { Update(FColor, Value); }
    platform::TColor ShineColor() const { return FShineColor; }
    void SetShineColor(platform::TColor Value) { Update(FShineColor, Value); }
    platform::TColor ShineColorTo() const { return FShineColorTo; }
    void SetShineColorTo(platform::TColor Value) { Update(FShineColorTo, Value); }
    platform::TColor OuterCenterColor() const { return FOuterCenterColor; }
    void SetOuterCenterColor(platform::TColor Value) { Update(FOuterCenterColor, Value); }
    platform::TColor OuterCenterColorTo() const { return FOuterCenterColorTo; }
    void SetOuterCenterColorTo(platform::TColor Value) { Update(FOuterCenterColorTo, Value); }
    int32_t OuterCenterOpacity() const { return FOuterCenterOpacity; }
    void SetOuterCenterOpacity(int32_t Value) { Update(FOuterCenterOpacity, Value); }
    platform::TColor InnerCenterColor() const { return FInnerCenterColor; }
    void SetInnerCenterColor(platform::TColor Value) { Update(FInnerCenterColor, Value); }
    platform::TColor InnerCenterColorTo() const { return FInnerCenterColorTo; }
    void SetInnerCenterColorTo(platform::TColor Value) { Update(FInnerCenterColorTo, Value); }
    int32_t InnerCenterOpacity() const { return FInnerCenterOpacity; }
    void SetInnerCenterOpacity(int32_t Value) { Update(FInnerCenterOpacity, Value); }

private:
    platform::TColor FColor = 0x00FC7C;
    platform::TColor FShineColor = 0;
    platform::TColor FShineColorTo = 0;
    platform::TColor FOuterCenterColor = 0;
    platform::TColor FOuterCenterColorTo = 0;
    int32_t FOuterCenterOpacity = 0;
    platform::TColor FInnerCenterColor = 0;
    platform::TColor FInnerCenterColorTo = 0;
    int32_t FInnerCenterOpacity = 0;
};

} // namespace controls

// The gloss settings of the gauge's face and of each section.
#pragma once

#include "controls/gauge/GaugePart.h"

#include "platform/gdi/Color.h"

#include <cstdint>

namespace controls {

/// Colour and strength of a gloss; clNone switches it off.
class TAdvSmoothGaugeGloss : public TGaugePart {
    PLATFORM_CLASS(TGaugePart)

    explicit TAdvSmoothGaugeGloss(TAdvSmoothGauge *AOwner) : TGaugePart(AOwner) {}
    /// Copies colour and opacity from another gloss, then reports.
    void Assign(platform::TPersistent *Source) override;

    platform::TColor Color() const { return FColor; }
    void SetColor(platform::TColor Value) { Update(FColor, Value); }
    int32_t Opacity() const { return FOpacity; }
    void SetOpacity(int32_t Value) { Update(FOpacity, Value); }

private:
    platform::TColor FColor = 0xFFFFFF;
    int32_t FOpacity = 72;
};

} // namespace controls

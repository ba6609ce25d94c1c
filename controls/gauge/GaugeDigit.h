// The settings of the gauge's seven-segment read-out and its panel.
#pragma once

#include "controls/gauge/GaugePart.h"

#include "platform/controls/ControlTypes.h"
#include "platform/gdi/Color.h"

#include <cstdint>

namespace controls {

/// Read-out digits (Color), the panel behind them (BackGroundColor, BackGroundOpacity), their
/// placement, and whether panel, read-out and caption show at all.
class TAdvSmoothGaugeDigit : public TGaugePart {
    PLATFORM_CLASS(TGaugePart)

    explicit TAdvSmoothGaugeDigit(TAdvSmoothGauge *AOwner) : TGaugePart(AOwner) {}
    /// Copies every setting from another digit object, then reports.
    void Assign(platform::TPersistent *Source) override;

    platform::TColor Color() const { return fColor; }
    void SetColor(platform::TColor Value) { Update(fColor, Value); }
    platform::TColor BackGroundColor() const { return fBackgroundColor; }
    void SetBackGroundColor(platform::TColor Value) { Update(fBackgroundColor, Value); }
    int32_t BackGroundOpacity() const { return fBackgroundOpacity; }
    void SetBackGroundOpacity(int32_t Value) { Update(fBackgroundOpacity, Value); }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { Update(FVisible, Value); }
    platform::TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(platform::TAlignment Value) { Update(FAlignment, Value); }

private:
    platform::TColor fColor = 0x00FC7C;
    platform::TColor fBackgroundColor = 0x808080;
    int32_t fBackgroundOpacity = 30;
    bool FVisible = true;
    platform::TAlignment FAlignment = platform::taCenter;
};

} // namespace controls

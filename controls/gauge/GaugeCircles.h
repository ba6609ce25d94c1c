// The settings of the gauge's round layers: the outer circle, the face with its gloss, and the
// rim.
#pragma once

#include "controls/gauge/GaugeGloss.h"
#include "controls/gauge/GaugePart.h"

#include "platform/gdi/Color.h"

#include <cstdint>

namespace controls {

/// The ring along the image rectangle; Width is a fraction of the image width.
class TAdvSmoothGaugeOuterCircle : public TGaugePart {
    PLATFORM_CLASS(TGaugePart)

    explicit TAdvSmoothGaugeOuterCircle(TAdvSmoothGauge *AOwner) : TGaugePart(AOwner) {}
    /// Copies colour, width and opacity from another outer circle, then reports.
    void Assign(platform::TPersistent *Source) override;

    platform::TColor Color() const { return FColor; }
    void SetColor(platform::TColor Value) { Update(FColor, Value); }
    double Width() const { return FWidth; }
    void SetWidth(double Value) { Update(FWidth, Value); }
    int32_t Opacity() const { return fOpacity; }
    void SetOpacity(int32_t Value) { Update(fOpacity, Value); }

private:
    platform::TColor FColor = 0x908070;
    double FWidth = 0.03;
    int32_t fOpacity = 100;
};

/// The face: its colour (also the faint colour of unlit segments) and its gloss.
class TAdvSmoothGaugeInnerCircle : public TGaugePart {
    PLATFORM_CLASS(TGaugePart)

    explicit TAdvSmoothGaugeInnerCircle(TAdvSmoothGauge *AOwner);
    ~TAdvSmoothGaugeInnerCircle() override;
    /// Copies colour and opacity through the writers, then the gloss.
    void Assign(platform::TPersistent *Source) override;

    platform::TColor Color() const { return FColor; }
    void SetColor(platform::TColor Value) { Update(FColor, Value); }
    int32_t Opacity() const { return fOpacity; }
    void SetOpacity(int32_t Value) { Update(fOpacity, Value); }
    TAdvSmoothGaugeGloss *Gloss() const { return FGloss; }
    /// Copies another gloss into the own one, then reports.
    void SetGloss(TAdvSmoothGaugeGloss *Value);

private:
    void GlossChanged(platform::TObject *Sender);

    platform::TColor FColor = 0xFF0000;
    int32_t fOpacity = 150;
    TAdvSmoothGaugeGloss *FGloss;
};

/// The thin ring drawn on the face's edge; Width in pixels.
class TAdvSmoothGaugeOuterRim : public TGaugePart {
    PLATFORM_CLASS(TGaugePart)

    explicit TAdvSmoothGaugeOuterRim(TAdvSmoothGauge *AOwner) : TGaugePart(AOwner) {}
    /// Copies colour, width and opacity from another rim, then reports.
    void Assign(platform::TPersistent *Source) override;

    platform::TColor Color() const { return FColor; }
    void SetColor(platform::TColor Value) { Update(FColor, Value); }
    int32_t Width() const { return FWidth; }
    void SetWidth(int32_t Value) { Update(FWidth, Value); }
    int32_t Opacity() const { return fOpacity; }
    void SetOpacity(int32_t Value) { Update(fOpacity, Value); }

private:
    platform::TColor FColor = 0x908070;
    int32_t FWidth = 2;
    int32_t fOpacity = 255;
};

} // namespace controls

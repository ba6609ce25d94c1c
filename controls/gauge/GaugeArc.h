// The settings of the gauge's scale arc and of its threshold band.
#pragma once

#include "controls/gauge/GaugePart.h"
#include "controls/gauge/GaugeTypes.h"

#include "platform/gdi/Color.h"

#include <cstdint>

namespace controls {

/// The highlighted band on the arc (centred on the scale value Center, Span percent of
/// SweepAngle wide) and the extent of the arc line (angles or scale values by ThresholdKind).
class TAdvSmoothGaugeThreshold : public TGaugePart {
    PLATFORM_CLASS(TGaugePart)

    explicit TAdvSmoothGaugeThreshold(TAdvSmoothGauge *AOwner) : TGaugePart(AOwner) {}
    /// Copies every setting from another threshold, then reports.
    void Assign(platform::TPersistent *Source) override;

    platform::TColor Color() const { return FColor; }
    void SetColor(platform::TColor Value) { Update(FColor, Value); }
    int32_t Opacity() const { return FOpacity; }
    void SetOpacity(int32_t Value) { Update(FOpacity, Value); }
    double Center() const { return FCenter; }
    /// Takes only values within the gauge's range.
    void SetCenter(double Value);
    int32_t Span() const { return FSpan; }
    /// Takes only 0 to 100.
    void SetSpan(int32_t Value);
    int32_t StartAngle() const { return FStartAngle; }
    void SetStartAngle(int32_t Value) { UpdateBand(FStartAngle, Value); }
    int32_t SweepAngle() const { return FSweepAngle; }
    void SetSweepAngle(int32_t Value) { UpdateBand(FSweepAngle, Value); }
    double StartValue() const { return FStartValue; }
    void SetStartValue(double Value) { UpdateBand(FStartValue, Value); }
    double EndValue() const { return FEndValue; }
    void SetEndValue(double Value) { UpdateBand(FEndValue, Value); }
    TAdvSmoothGaugeThresholdKind ThresholdKind() const { return FThresHoldKind; }
    void SetThresholdKind(TAdvSmoothGaugeThresholdKind Value) { UpdateBand(FThresHoldKind, Value); }

private:
    friend class TAdvSmoothGauge; // moves Center with the range, silently

    /// Stores a differing value, recomputes the band and reports.
    template <class V> void UpdateBand(V &field, const V &value) {
        if (field == value)
            return;
        field = value;
        BandChanged();
    }
    void BandChanged();

    platform::TColor FColor = 0x00FC7C;
    int32_t FOpacity = 200;
    int32_t FStartAngle = 135;
    int32_t FSweepAngle = 270;
    double FCenter = 25.0;
    int32_t FSpan = 25;
    double FStartValue = 0;
    double FEndValue = 0;
    TAdvSmoothGaugeThresholdKind FThresHoldKind = tkAngle;
};

/// The scale's arc: its line colour and inset (Width, a fraction of the gauge's width), the
/// angles the scale runs between, and the threshold band.
class TAdvSmoothGaugeArc : public TGaugePart {
    PLATFORM_CLASS(TGaugePart)

    explicit TAdvSmoothGaugeArc(TAdvSmoothGauge *AOwner);
    ~TAdvSmoothGaugeArc() override;
    /// Copies every setting and the threshold from another arc, then reports.
    void Assign(platform::TPersistent *Source) override;

    platform::TColor Color() const { return FColor; }
    void SetColor(platform::TColor Value) { Update(FColor, Value); }
    double Width() const { return FWidth; }
    void SetWidth(double Value);
    int32_t Opacity() const { return FOpacity; }
    void SetOpacity(int32_t Value) { Update(FOpacity, Value); }
    int32_t StartAngle() const { return FStartAngle; }
    void SetStartAngle(int32_t Value);
    int32_t StopAngle() const { return FStopAngle; }
    void SetStopAngle(int32_t Value);
    TAdvSmoothGaugeThreshold *Threshold() const { return FThreshold; }
    /// Copies another threshold into the own one, then reports.
    void SetThreshold(TAdvSmoothGaugeThreshold *Value);

private:
    void ThresholdChanged(platform::TObject *Sender);
    void SetAngle(int32_t &field, int32_t value);

    platform::TColor FColor = 0x8B0000;
    double FWidth = 0.03;
    int32_t FOpacity = 200;
    int32_t FStartAngle = 135;
    int32_t FStopAngle = 405;
    TAdvSmoothGaugeThreshold *FThreshold;
};

} // namespace controls

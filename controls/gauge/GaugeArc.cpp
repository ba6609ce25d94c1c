#include "controls/gauge/GaugeArc.h"

#include "controls/gauge/AdvSmoothGauge.h"

#include "platform/rtl/ClassBuilder.h"

namespace controls {

using platform::TColor;
using platform::TPersistent;
using TThreshold = TAdvSmoothGaugeThreshold;

PLATFORM_DESCRIBE(TAdvSmoothGaugeThreshold,
                  .Property("Center", &TThreshold::Center, &TThreshold::SetCenter)
                      .StoreZero()
                      .Property("Color", &TThreshold::Color, &TThreshold::SetColor)
                      .Default(TColor(0x00FC7C))
                      .TypeName("TColor")
                      .Property("EndValue", &TThreshold::EndValue, &TThreshold::SetEndValue)
                      .Property("Opacity", &TThreshold::Opacity, &TThreshold::SetOpacity)
                      .Default(int32_t(200))
                      .Property("Span", &TThreshold::Span, &TThreshold::SetSpan)
                      .Default(int32_t(25))
                      .Property("StartAngle", &TThreshold::StartAngle, &TThreshold::SetStartAngle)
                      .Default(int32_t(135))
                      .Property("StartValue", &TThreshold::StartValue, &TThreshold::SetStartValue)
                      .Property("SweepAngle", &TThreshold::SweepAngle, &TThreshold::SetSweepAngle)
                      .Default(int32_t(270))
                      .Property("ThresholdKind", &TThreshold::ThresholdKind,
                                &TThreshold::SetThresholdKind)
                      .Default(tkAngle))

PLATFORM_DESCRIBE(
    TAdvSmoothGaugeArc,
    .Property("Color", &TAdvSmoothGaugeArc::Color, &TAdvSmoothGaugeArc::SetColor)
        .Default(TColor(0x8B0000))
        .TypeName("TColor")
        .Property("Opacity", &TAdvSmoothGaugeArc::Opacity, &TAdvSmoothGaugeArc::SetOpacity)
        .Default(int32_t(200))
        .Property("StartAngle", &TAdvSmoothGaugeArc::StartAngle, &TAdvSmoothGaugeArc::SetStartAngle)
        .Default(int32_t(135))
        .Property("StopAngle", &TAdvSmoothGaugeArc::StopAngle, &TAdvSmoothGaugeArc::SetStopAngle)
        .Default(int32_t(405))
        .Property("Threshold", &TAdvSmoothGaugeArc::Threshold, &TAdvSmoothGaugeArc::SetThreshold)
        .Property("Width", &TAdvSmoothGaugeArc::Width, &TAdvSmoothGaugeArc::SetWidth)
        .StoreZero())

void TAdvSmoothGaugeThreshold::Assign(TPersistent *Source) {
    auto *source = dynamic_cast<TAdvSmoothGaugeThreshold *>(Source);
    if (!source)
        return;
    FColor = source->FColor;
    FOpacity = source->FOpacity;
    FStartAngle = source->FStartAngle;
    FSweepAngle = source->FSweepAngle;
    FCenter = source->FCenter;
    FSpan = source->FSpan;
    FStartValue = source->FStartValue;
    FEndValue = source->FEndValue;
    FThresHoldKind = source->FThresHoldKind;
    Changed();
}

void TAdvSmoothGaugeThreshold::SetCenter(double Value) {
    if (!(Value >= FOwner->MinimumValue() && Value <= FOwner->MaximumValue()))
        return;
    FCenter = Value;
    BandChanged();
}

void TAdvSmoothGaugeThreshold::SetSpan(int32_t Value) {
    if (Value < 0 || Value > 100)
        return;
    FSpan = Value;
    BandChanged();
}

void TAdvSmoothGaugeThreshold::BandChanged() {
    FOwner->CalculateArcThresHold();
    Changed();
}

TAdvSmoothGaugeArc::TAdvSmoothGaugeArc(TAdvSmoothGauge *AOwner)
    : TGaugePart(AOwner), FThreshold(platform::Create<TAdvSmoothGaugeThreshold>(AOwner)) {
    FThreshold->OnChange = platform::TNotifyEvent(this, &TAdvSmoothGaugeArc::ThresholdChanged);
}

TAdvSmoothGaugeArc::~TAdvSmoothGaugeArc() {
    platform::Free(FThreshold);
}

void TAdvSmoothGaugeArc::Assign(TPersistent *Source) {
    auto *source = dynamic_cast<TAdvSmoothGaugeArc *>(Source);
    if (!source)
        return;
    FColor = source->FColor;
    FWidth = source->FWidth;
    FOpacity = source->FOpacity;
    FStartAngle = source->FStartAngle;
    FStopAngle = source->FStopAngle;
    FThreshold->Assign(source->FThreshold);
    Changed();
}

void TAdvSmoothGaugeArc::SetWidth(double Value) {
    if (FWidth == Value)
        return;
    FWidth = Value;
    FOwner->CalculateArcThresHold();
    Changed();
}

void TAdvSmoothGaugeArc::SetAngle(int32_t &field, int32_t value) {
    if (field == value)
        return;
    field = value;
    FOwner->CalculateArcThresHold();
    FOwner->CalculateCalibration();
    Changed();
}

void TAdvSmoothGaugeArc::SetStartAngle(int32_t Value) {
    SetAngle(FStartAngle, Value);
}

void TAdvSmoothGaugeArc::SetStopAngle(int32_t Value) {
    SetAngle(FStopAngle, Value);
}

void TAdvSmoothGaugeArc::SetThreshold(TAdvSmoothGaugeThreshold *Value) {
    if (Value == FThreshold)
        return;
    FThreshold->Assign(Value);
    Changed();
}

void TAdvSmoothGaugeArc::ThresholdChanged(platform::TObject *) {
    Changed();
}

} // namespace controls

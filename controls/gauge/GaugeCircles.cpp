#include "controls/gauge/GaugeCircles.h"

#include "platform/rtl/ClassBuilder.h"

namespace controls {

using platform::TColor;
using platform::TPersistent;

PLATFORM_DESCRIBE(TAdvSmoothGaugeOuterCircle,
                  .Property("Color", &TAdvSmoothGaugeOuterCircle::Color,
                            &TAdvSmoothGaugeOuterCircle::SetColor)
                      .Default(TColor(0x908070))
                      .TypeName("TColor")
                      .Property("Opacity", &TAdvSmoothGaugeOuterCircle::Opacity,
                                &TAdvSmoothGaugeOuterCircle::SetOpacity)
                      .Default(int32_t(100))
                      .Property("Width", &TAdvSmoothGaugeOuterCircle::Width,
                                &TAdvSmoothGaugeOuterCircle::SetWidth)
                      .StoreZero())

PLATFORM_DESCRIBE(TAdvSmoothGaugeInnerCircle,
                  .Property("Color", &TAdvSmoothGaugeInnerCircle::Color,
                            &TAdvSmoothGaugeInnerCircle::SetColor)
                      .Default(TColor(0xFF0000))
                      .TypeName("TColor")
                      .Property("Gloss", &TAdvSmoothGaugeInnerCircle::Gloss,
                                &TAdvSmoothGaugeInnerCircle::SetGloss)
                      .Property("Opacity", &TAdvSmoothGaugeInnerCircle::Opacity,
                                &TAdvSmoothGaugeInnerCircle::SetOpacity)
                      .Default(int32_t(150)))

PLATFORM_DESCRIBE(TAdvSmoothGaugeOuterRim,
                  .Property("Color", &TAdvSmoothGaugeOuterRim::Color,
                            &TAdvSmoothGaugeOuterRim::SetColor)
                      .Default(TColor(0x908070))
                      .TypeName("TColor")
                      .Property("Opacity", &TAdvSmoothGaugeOuterRim::Opacity,
                                &TAdvSmoothGaugeOuterRim::SetOpacity)
                      .Default(int32_t(255))
                      .Property("Width", &TAdvSmoothGaugeOuterRim::Width,
                                &TAdvSmoothGaugeOuterRim::SetWidth)
                      .Default(int32_t(2)))

void TAdvSmoothGaugeOuterCircle::Assign(TPersistent *Source) {
    auto *source = dynamic_cast<TAdvSmoothGaugeOuterCircle *>(Source);
    if (!source)
        return;
    FColor = source->FColor;
    FWidth = source->FWidth;
    fOpacity = source->fOpacity;
    Changed();
}

TAdvSmoothGaugeInnerCircle::TAdvSmoothGaugeInnerCircle(TAdvSmoothGauge *AOwner)
    : TGaugePart(AOwner), FGloss(platform::Create<TAdvSmoothGaugeGloss>(AOwner)) {
    FGloss->OnChange = platform::TNotifyEvent(this, &TAdvSmoothGaugeInnerCircle::GlossChanged);
}

TAdvSmoothGaugeInnerCircle::~TAdvSmoothGaugeInnerCircle() {
    platform::Free(FGloss);
}

void TAdvSmoothGaugeInnerCircle::Assign(TPersistent *Source) {
    auto *source = dynamic_cast<TAdvSmoothGaugeInnerCircle *>(Source);
    if (!source)
        return;
    SetColor(source->FColor);
    SetOpacity(source->fOpacity);
    FGloss->Assign(source->FGloss);
}

void TAdvSmoothGaugeInnerCircle::SetGloss(TAdvSmoothGaugeGloss *Value) {
    if (Value == FGloss)
        return;
    FGloss->Assign(Value);
    Changed();
}

void TAdvSmoothGaugeInnerCircle::GlossChanged(platform::TObject *) {
    Changed();
}

void TAdvSmoothGaugeOuterRim::Assign(TPersistent *Source) {
    auto *source = dynamic_cast<TAdvSmoothGaugeOuterRim *>(Source);
    if (!source)
        return;
    FColor = source->FColor;
    FWidth = source->FWidth;
    fOpacity = source->fOpacity;
    Changed();
}

} // namespace controls

#include "controls/gauge/GaugeSections.h"

#include "controls/gauge/AdvSmoothGauge.h"

#include "platform/rtl/ClassBuilder.h"

namespace controls {

using platform::TColor;
using platform::TPersistent;
using TSection = TAdvSmoothGaugeSection;

PLATFORM_DESCRIBE(TAdvSmoothGaugeSection,
                  .Property("Color", &TSection::Color, &TSection::SetColor)
                      .Default(TColor(0xFF0000))
                      .TypeName("TColor")
                      .Property("EndValue", &TSection::EndValue, &TSection::SetEndValue)
                      .StoreZero()
                      .Property("Gloss", &TSection::Gloss, &TSection::SetGloss)
                      .Property("InnerMargin", &TSection::InnerMargin, &TSection::SetInnerMargin)
                      .Default(int32_t(0))
                      .Property("OnChange", &TSection::OnChange, &TSection::OnChange)
                      .Property("Opacity", &TSection::Opacity, &TSection::SetOpacity)
                      .Default(int32_t(150))
                      .Property("OuterMargin", &TSection::OuterMargin, &TSection::SetOuterMargin)
                      .Default(int32_t(20))
                      .Property("StartValue", &TSection::StartValue, &TSection::SetStartValue))

PLATFORM_DESCRIBE(TAdvSmoothGaugeSections, )

namespace {

TAdvSmoothGauge *GaugeOf(platform::TCollection *collection) {
    auto *sections = dynamic_cast<TAdvSmoothGaugeSections *>(collection);
    return sections ? sections->Gauge() : nullptr;
}

} // namespace

TAdvSmoothGaugeSection::TAdvSmoothGaugeSection(platform::TCollection *Collection)
    : TCollectionItem(Collection), FOwner(GaugeOf(Collection)),
      FGloss(platform::Create<TAdvSmoothGaugeGloss>(FOwner)) {
    FGloss->OnChange = platform::TNotifyEvent(this, &TAdvSmoothGaugeSection::GlossChanged);
}

TAdvSmoothGaugeSection::~TAdvSmoothGaugeSection() {
    platform::Free(FGloss);
}

void TAdvSmoothGaugeSection::AfterConstruction() {
    inherited::AfterConstruction();
    Changed();
}

void TAdvSmoothGaugeSection::BeforeDestruction() {
    Changed();
    inherited::BeforeDestruction();
}

void TAdvSmoothGaugeSection::Assign(TPersistent *Source) {
    auto *source = dynamic_cast<TAdvSmoothGaugeSection *>(Source);
    if (!source)
        return;
    FColor = source->FColor;
    fOpacity = source->fOpacity;
    FGloss->Assign(source->FGloss);
    FStartValue = source->FStartValue;
    FEndValue = source->FEndValue;
    FOuterMargin = source->FOuterMargin;
    FInnerMargin = source->FInnerMargin;
}

void TAdvSmoothGaugeSection::SetGloss(TAdvSmoothGaugeGloss *Value) {
    if (Value == FGloss)
        return;
    FGloss->Assign(Value);
    Changed();
}

void TAdvSmoothGaugeSection::Changed() {
    if (FOwner)
        FOwner->Changed();
}

void TAdvSmoothGaugeSection::GlossChanged(platform::TObject *) {
    Changed();
}

TAdvSmoothGaugeSections::TAdvSmoothGaugeSections(TAdvSmoothGauge *AOwner)
    : TCollection(TAdvSmoothGaugeSection::StaticClass(), AOwner), FOwner(AOwner) {}

TAdvSmoothGaugeSection *TAdvSmoothGaugeSections::Add() {
    return static_cast<TAdvSmoothGaugeSection *>(TCollection::Add());
}

TAdvSmoothGaugeSection *TAdvSmoothGaugeSections::Insert(int Index) {
    return static_cast<TAdvSmoothGaugeSection *>(TCollection::Insert(Index));
}

TAdvSmoothGaugeSection *TAdvSmoothGaugeSections::Items(int Index) const {
    return static_cast<TAdvSmoothGaugeSection *>(TCollection::Items(Index));
}

void TAdvSmoothGaugeSections::SetItems(int Index, TAdvSmoothGaugeSection *Value) {
    Items(Index)->Assign(Value);
}

} // namespace controls

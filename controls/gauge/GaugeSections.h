// The gauge's coloured sections: bands of the scale drawn as pies or ring segments, and their
// collection.
#pragma once

#include "controls/gauge/GaugeGloss.h"

#include "platform/gdi/Color.h"
#include "platform/rtl/Collection.h"
#include "platform/rtl/Method.h"

#include <cstdint>

namespace controls {

class TAdvSmoothGauge;

/// One band from StartValue to EndValue, OuterMargin pixels in from the border; InnerMargin
/// above 0 cuts out a centre of that radius. Every change repaints the gauge.
class TAdvSmoothGaugeSection : public platform::TCollectionItem {
    PLATFORM_CLASS(platform::TCollectionItem)

    explicit TAdvSmoothGaugeSection(platform::TCollection *Collection);
    ~TAdvSmoothGaugeSection() override;
    void AfterConstruction() override;
    void BeforeDestruction() override;
    /// Copies the settings of another section; reports nothing of its own.
    void Assign(platform::TPersistent *Source) override;

    platform::TColor Color() const { return FColor; }
    void SetColor(platform::TColor Value) { Update(FColor, Value); }
    int32_t Opacity() const { return fOpacity; }
    void SetOpacity(int32_t Value) { Update(fOpacity, Value); }
    TAdvSmoothGaugeGloss *Gloss() const { return FGloss; }
    /// Copies another gloss into the own one, then reports.
    void SetGloss(TAdvSmoothGaugeGloss *Value);
    double StartValue() const { return FStartValue; }
    void SetStartValue(double Value) { Update(FStartValue, Value); }
    double EndValue() const { return FEndValue; }
    void SetEndValue(double Value) { Update(FEndValue, Value); }
    int32_t OuterMargin() const { return FOuterMargin; }
    void SetOuterMargin(int32_t Value) { Update(FOuterMargin, Value); }
    int32_t InnerMargin() const { return FInnerMargin; }
    void SetInnerMargin(int32_t Value) { Update(FInnerMargin, Value); }

    /// Published for the designer; never raised.
    platform::TNotifyEvent OnChange;

private:
    /// Repaints the gauge.
    void Changed();
    void GlossChanged(platform::TObject *Sender);
    template <class V> void Update(V &field, const V &value) {
        if (field == value)
            return;
        field = value;
        Changed();
    }

    TAdvSmoothGauge *FOwner;
    platform::TColor FColor = 0xFF0000;
    int32_t fOpacity = 150;
    TAdvSmoothGaugeGloss *FGloss;
    double FStartValue = 0;
    double FEndValue = 100;
    int32_t FInnerMargin = 0;
    int32_t FOuterMargin = 20;
};

/// The sections of one gauge.
class TAdvSmoothGaugeSections : public platform::TCollection {
    PLATFORM_CLASS(platform::TCollection)

    explicit TAdvSmoothGaugeSections(TAdvSmoothGauge *AOwner);

    /// The gauge the sections belong to.
    TAdvSmoothGauge *Gauge() const { return FOwner; }
    TAdvSmoothGaugeSection *Add();
    TAdvSmoothGaugeSection *Insert(int Index);
    TAdvSmoothGaugeSection *Items(int Index) const;
    /// Copies `Value` into the existing item at Index.
    void SetItems(int Index, TAdvSmoothGaugeSection *Value);

    /// Bound by the gauge; nothing raises it.
    platform::TNotifyEvent OnChange;

private:
    TAdvSmoothGauge *FOwner;
};

} // namespace controls

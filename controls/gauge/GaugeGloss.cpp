#include "controls/gauge/GaugeGloss.h"

#include "platform/rtl/ClassBuilder.h"

namespace controls {

PLATFORM_DESCRIBE(TAdvSmoothGaugeGloss,
                  .Property("Color", &TAdvSmoothGaugeGloss::Color, &TAdvSmoothGaugeGloss::SetColor)
                      .Default(platform::TColor(0xFFFFFF))
                      .TypeName("TColor")
                      .Property("Opacity", &TAdvSmoothGaugeGloss::Opacity,
                                &TAdvSmoothGaugeGloss::SetOpacity)
                      .Default(int32_t(72)))

void TAdvSmoothGaugeGloss::Assign(platform::TPersistent *Source) {
    auto *source = dynamic_cast<TAdvSmoothGaugeGloss *>(Source);
    if (!source)
        return;
    FColor = source->FColor;
    FOpacity = source->FOpacity;
    Changed();
}

} // namespace controls

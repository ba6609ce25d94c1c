#include "controls/spinner/AdvSmoothSpinnerColumnAppearance.h"

#include "controls/spinner/AdvSmoothSpinner.h"

#include "platform/rtl/ClassBuilder.h"

#include <algorithm>

namespace controls {

using graphics::TGDIPFill;
using platform::Create;
using TAppearance = TAdvSmoothSpinnerColumnAppearance;

PLATFORM_DESCRIBE(
    TAdvSmoothSpinnerColumnAppearance,
    .Property("AllowHovering", &TAppearance::AllowHovering, &TAppearance::SetAllowHovering)
        .Default(true)
        .Property("AutoSize", &TAppearance::AutoSize, &TAppearance::SetAutoSize)
        .Default(true)
        .Property("DisabledFill", &TAppearance::DisabledFill, &TAppearance::SetDisabledFill)
        .Property("Fill", &TAppearance::Fill, &TAppearance::SetFill)
        .Property("HoverFill", &TAppearance::HoverFill, &TAppearance::SetHoverFill)
        .Property("ImageHeight", &TAppearance::ImageHeight, &TAppearance::SetImageHeight)
        .Default(int32_t(30))
        .Property("ImageWidth", &TAppearance::ImageWidth, &TAppearance::SetImageWidth)
        .Default(int32_t(30))
        .Property("OnChange", &TAppearance::OnChange, &TAppearance::OnChange)
        .Property("Spacing", &TAppearance::Spacing, &TAppearance::SetSpacing)
        .Default(int32_t(5))
        .Property("TextSpacing", &TAppearance::TextSpacing, &TAppearance::SetTextSpacing)
        .Default(int32_t(25)))

TAdvSmoothSpinnerColumnAppearance::TAdvSmoothSpinnerColumnAppearance(TAdvSmoothSpinner *AOwner)
    : FOwner(AOwner), FFill(Create<TGDIPFill>()), FHoverFill(Create<TGDIPFill>()),
      FDisabledFill(Create<TGDIPFill>()) {
    const platform::TNotifyEvent changed(this, &TAdvSmoothSpinnerColumnAppearance::FillChanged);
    FFill->OnChange = changed;
    FHoverFill->OnChange = changed;
    FDisabledFill->OnChange = changed;
}

TAdvSmoothSpinnerColumnAppearance::~TAdvSmoothSpinnerColumnAppearance() {
    platform::FreeAndNil(FFill);
    platform::FreeAndNil(FHoverFill);
    platform::FreeAndNil(FDisabledFill);
}

void TAdvSmoothSpinnerColumnAppearance::Changed() {
    if (OnChange)
        OnChange(this);
}

void TAdvSmoothSpinnerColumnAppearance::AssignFill(TGDIPFill *fill, TGDIPFill *value) {
    if (value != fill)
        fill->Assign(value);
    Changed();
}

void TAdvSmoothSpinnerColumnAppearance::SetTextSpacing(int32_t Value) {
    if (Value == FTextSpacing)
        return;
    FTextSpacing = std::max(1, Value);
    TAdvSmoothSpinnerColumns *columns = FOwner ? FOwner->Columns() : nullptr;
    for (int i = 0; columns && i < columns->Count(); ++i) {
        TAdvSmoothSpinnerColumn *column = columns->Items(i);
        column->PlaceAt(column->FSelectedValue);
    }
    Changed();
}

void TAdvSmoothSpinnerColumnAppearance::Assign(platform::TPersistent *Source) {
    auto *source = dynamic_cast<TAdvSmoothSpinnerColumnAppearance *>(Source);
    if (!source)
        return inherited::Assign(Source);
    FAutoSize = source->FAutoSize;
    FAllowHovering = source->FAllowHovering;
    FSpacing = source->FSpacing;
    FFill->Assign(source->FFill);
    FHoverFill->Assign(source->FHoverFill);
    FDisabledFill->Assign(source->FDisabledFill);
    FTextSpacing = source->FTextSpacing;
    FImageWidth = source->FImageWidth;
    FImageHeight = source->FImageHeight;
    Changed();
}

} // namespace controls

#include "controls/tabpager/AdvSmoothTabAppearance.h"

#include "controls/tabpager/AdvSmoothTabStatus.h"

#include "graphics/buttons/GDIPButton.h"
#include "graphics/fill/GDIPFill.h"
#include "graphics/picture/AdvGDIPPicture.h"
#include "graphics/status/GDIPStatus.h"

#include "platform/gdi/Font.h"
#include "platform/rtl/ClassBuilder.h"

namespace controls {

using platform::Create;
using platform::TNotifyEvent;
using Look = TAdvSmoothTabAppearance;

PLATFORM_DESCRIBE(
    TAdvSmoothTabAppearance,
    .Property("Appearance", &Look::FAppearance, &Look::SetAppearance)
        .Property("Status", &Look::FStatus, &Look::SetStatus)
        .Property("Bevel", &Look::FBevel, &Look::SetBevel)
        .Default(true)
        .Property("Color", &Look::FColor, &Look::SetColor)
        .Default(TColor(0xC0C0C0))
        .TypeName("TColor")
        .Property("ColorDown", &Look::FColorDown, &Look::SetColorDown)
        .Default(TColor(0x808080))
        .TypeName("TColor")
        .Property("ColorSelected", &Look::FColorSelected, &Look::SetColorSelected)
        .Default(TColor(0xAAD9FF))
        .TypeName("TColor")
        .Property("ColorHot", &Look::FColorHot, &Look::SetColorHot)
        .Default(TColor(0xFFFFFF))
        .TypeName("TColor")
        .Property("ColorDisabled", &Look::FColorDisabled, &Look::SetColorDisabled)
        .Default(TColor(0x545454))
        .TypeName("TColor")
        .Property("BevelColor", &Look::FBevelColor, &Look::SetBevelColor)
        .Default(TColor(0x808080))
        .TypeName("TColor")
        .Property("BevelColorDown", &Look::FBevelColorDown, &Look::SetBevelColorDown)
        .Default(TColor(0x808080))
        .TypeName("TColor")
        .Property("BevelColorSelected", &Look::FBevelColorSelected, &Look::SetBevelColorSelected)
        .Default(TColor(0xAAD9FF))
        .TypeName("TColor")
        .Property("BevelColorHot", &Look::FBevelColorHot, &Look::SetBevelColorHot)
        .Default(TColor(0xFFFFFF))
        .TypeName("TColor")
        .Property("BevelColorDisabled", &Look::FBevelColorDisabled, &Look::SetBevelColorDisabled)
        .Default(TColor(0x545454))
        .TypeName("TColor")
        .Property("Picture", &Look::FPicture, &Look::SetPicture)
        .Property("Shadow", &Look::FShadow, &Look::SetShadow)
        .Default(false)
        .Property("HorizontalSpacing", &Look::FHorizontalSpacing, &Look::SetHorizontalSpacing)
        .Default(0)
        .Property("VerticalSpacing", &Look::FVerticalSpacing, &Look::SetVerticalSpacing)
        .Default(0)
        .Property("OnChange", &Look::OnChange, &Look::OnChange))

TAdvSmoothTabAppearance::TAdvSmoothTabAppearance(bool DesignTime)
    : FPicture(Create<graphics::TAdvGDIPPicture>()), FAppearance(Create<graphics::TGDIPButton>()),
      FStatus(Create<TAdvSmoothTabStatus>(this)) {
    FAppearance->OnChange = TNotifyEvent(this, &Look::PartChanged);
    FPicture->OnChange = TNotifyEvent(this, &Look::PartChanged);
    if (DesignTime) {
        graphics::TGDIPStatus *badge = FStatus->Appearance();
        badge->Fill()->SetColor(TColor(0x0000FF));
        badge->Fill()->SetGradientType(graphics::gtSolid);
        badge->Fill()->SetBorderColor(TColor(0x808080));
        badge->Font()->SetColor(TColor(0xFFFFFF));
    }
}

TAdvSmoothTabAppearance::~TAdvSmoothTabAppearance() {
    platform::Free(FAppearance);
    platform::Free(FStatus);
    platform::Free(FPicture);
}

void TAdvSmoothTabAppearance::Changed() {
    if (FCopying == 0 && OnChange)
        OnChange(this);
}

void TAdvSmoothTabAppearance::PartChanged(platform::TObject *) {
    Changed();
}

template <class V> void TAdvSmoothTabAppearance::Write(V &field, const V &value) {
    if (field == value)
        return;
    field = value;
    Changed();
}

template <class Part>
void TAdvSmoothTabAppearance::CopyQuietly(Part *part, platform::TPersistent *source) {
    ++FCopying;
    part->Assign(source);
    --FCopying;
}

void TAdvSmoothTabAppearance::Assign(platform::TPersistent *Source) {
    auto *source = dynamic_cast<TAdvSmoothTabAppearance *>(Source);
    if (!source)
        return;
    // The parts report their own copies; the appearance reports the whole copy once.
    CopyQuietly(FAppearance, source->FAppearance);
    CopyQuietly(FStatus, source->FStatus);
    CopyQuietly(FPicture, source->FPicture);
    FBevel = source->FBevel;
    FShadow = source->FShadow;
    FHorizontalSpacing = source->FHorizontalSpacing;
    FVerticalSpacing = source->FVerticalSpacing;
    FColor = source->FColor;
    FColorDown = source->FColorDown;
    FColorSelected = source->FColorSelected;
    FColorHot = source->FColorHot;
    FColorDisabled = source->FColorDisabled;
    FBevelColor = source->FBevelColor;
    FBevelColorDown = source->FBevelColorDown;
    FBevelColorSelected = source->FBevelColorSelected;
    FBevelColorHot = source->FBevelColorHot;
    FBevelColorDisabled = source->FBevelColorDisabled;
    Changed();
}

void TAdvSmoothTabAppearance::SetAppearance(graphics::TGDIPButton *Value) {
    if (Value == FAppearance)
        return;
    CopyQuietly(FAppearance, Value);
    Changed();
}

void TAdvSmoothTabAppearance::SetStatus(TAdvSmoothTabStatus *Value) {
    if (Value == FStatus)
        return;
    CopyQuietly(FStatus, Value);
    Changed();
}

void TAdvSmoothTabAppearance::SetPicture(graphics::TAdvGDIPPicture *Value) {
    if (Value == FPicture)
        return;
    CopyQuietly(FPicture, Value);
    Changed();
}

void TAdvSmoothTabAppearance::SetBevel(bool Value) {
    Write(FBevel, Value);
}
void TAdvSmoothTabAppearance::SetShadow(bool Value) {
    Write(FShadow, Value);
}
void TAdvSmoothTabAppearance::SetHorizontalSpacing(int32_t Value) {
    Write(FHorizontalSpacing, Value);
}
void TAdvSmoothTabAppearance::SetVerticalSpacing(int32_t Value) {
    Write(FVerticalSpacing, Value);
}
void TAdvSmoothTabAppearance::SetColor(TColor Value) {
    Write(FColor, Value);
}
void TAdvSmoothTabAppearance::SetColorDown(TColor Value) {
    Write(FColorDown, Value);
}
void TAdvSmoothTabAppearance::SetColorSelected(TColor Value) {
    Write(FColorSelected, Value);
}
void TAdvSmoothTabAppearance::SetColorHot(TColor Value) {
    Write(FColorHot, Value);
}
void TAdvSmoothTabAppearance::SetColorDisabled(TColor Value) {
    Write(FColorDisabled, Value);
}
void TAdvSmoothTabAppearance::SetBevelColor(TColor Value) {
    Write(FBevelColor, Value);
}
void TAdvSmoothTabAppearance::SetBevelColorDown(TColor Value) {
    Write(FBevelColorDown, Value);
}
void TAdvSmoothTabAppearance::SetBevelColorSelected(TColor Value) {
    Write(FBevelColorSelected, Value);
}
void TAdvSmoothTabAppearance::SetBevelColorHot(TColor Value) {
    Write(FBevelColorHot, Value);
}
void TAdvSmoothTabAppearance::SetBevelColorDisabled(TColor Value) {
    Write(FBevelColorDisabled, Value);
}

} // namespace controls

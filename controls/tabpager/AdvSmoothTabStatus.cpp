#include "controls/tabpager/AdvSmoothTabStatus.h"

#include "controls/tabpager/AdvSmoothTabAppearance.h"

#include "graphics/status/GDIPStatus.h"

#include "platform/rtl/ClassBuilder.h"

namespace controls {

using platform::TNotifyEvent;
using Status = TAdvSmoothTabStatus;

PLATFORM_DESCRIBE(TAdvSmoothTabStatus,
                  .Property("Visible", &Status::FVisible, &Status::SetVisible)
                      .Default(false)
                      .Property("Caption", &Status::FCaption, &Status::SetCaption)
                      .StoreEmpty()
                      .Property("OffsetLeft", &Status::FOffsetLeft, &Status::SetOffsetLeft)
                      .Default(0)
                      .Property("OffsetTop", &Status::FOffsetTop, &Status::SetOffsetTop)
                      .Default(0)
                      .Property("Appearance", &Status::FAppearance, &Status::SetAppearance)
                      .Property("OnChange", &Status::OnChange, &Status::OnChange))

TAdvSmoothTabStatus::TAdvSmoothTabStatus(TAdvSmoothTabAppearance *AOwner)
    : FOwner(AOwner), FAppearance(platform::Create<graphics::TGDIPStatus>()) {
    FAppearance->OnChange = TNotifyEvent(this, &TAdvSmoothTabStatus::AppearanceChanged);
}

TAdvSmoothTabStatus::~TAdvSmoothTabStatus() {
    platform::Free(FAppearance);
}

template <class V> void TAdvSmoothTabStatus::Write(V &field, const V &value) {
    if (field == value)
        return;
    field = value;
    Changed();
}

void TAdvSmoothTabStatus::Changed() {
    if (!FAssigning && FOwner)
        FOwner->Changed();
}

void TAdvSmoothTabStatus::AppearanceChanged(platform::TObject *) {
    Changed();
}

void TAdvSmoothTabStatus::CopyAppearanceQuietly(graphics::TGDIPStatus *source) {
    FAssigning = true;
    FAppearance->Assign(source);
    FAssigning = false;
}

void TAdvSmoothTabStatus::Assign(platform::TPersistent *Source) {
    auto *source = dynamic_cast<TAdvSmoothTabStatus *>(Source);
    if (!source)
        return;
    // The badge painter reports its own copy; a status copy reports nothing.
    CopyAppearanceQuietly(source->FAppearance);
    FCaption = source->FCaption;
    FOffsetTop = source->FOffsetTop;
    FOffsetLeft = source->FOffsetLeft;
    FVisible = source->FVisible;
}

void TAdvSmoothTabStatus::SetVisible(bool Value) {
    Write(FVisible, Value);
}
void TAdvSmoothTabStatus::SetCaption(const std::string &Value) {
    Write(FCaption, Value);
}
void TAdvSmoothTabStatus::SetOffsetLeft(int32_t Value) {
    Write(FOffsetLeft, Value);
}
void TAdvSmoothTabStatus::SetOffsetTop(int32_t Value) {
    Write(FOffsetTop, Value);
}

void TAdvSmoothTabStatus::SetAppearance(graphics::TGDIPStatus *Value) {
    if (Value == FAppearance)
        return;
    CopyAppearanceQuietly(Value);
    Changed();
}

} // namespace controls

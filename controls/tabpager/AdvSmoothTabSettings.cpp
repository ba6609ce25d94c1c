#include "controls/tabpager/AdvSmoothTabSettings.h"

#include "platform/rtl/ClassBuilder.h"

namespace controls {

using Settings = TAdvSmoothTabSettings;

// StartMargin's stored default (60) differs from what a new object holds (4), so a stored 4
// is written out, as the stored layouts have it, and a 60 is left out.
PLATFORM_DESCRIBE(TAdvSmoothTabSettings,
                  .Property("LeftMargin", &Settings::FLeftMargin, &Settings::SetLeftMargin)
                      .Default(4)
                      .Property("RightMargin", &Settings::FRightMargin, &Settings::SetRightMargin)
                      .Default(4)
                      .Property("StartMargin", &Settings::FStartMargin, &Settings::SetStartMargin)
                      .Default(60)
                      .Property("Height", &Settings::FHeight, &Settings::SetHeight)
                      .Default(26)
                      .Property("Spacing", &Settings::FSpacing, &Settings::SetSpacing)
                      .Default(4)
                      .Property("Width", &Settings::FWidth, &Settings::SetWidth)
                      .Default(0))

void TAdvSmoothTabSettings::Write(int32_t &field, int32_t value) {
    if (field == value)
        return;
    field = value;
    if (OnChange)
        OnChange(this);
}

void TAdvSmoothTabSettings::Assign(platform::TPersistent *Source) {
    auto *source = dynamic_cast<TAdvSmoothTabSettings *>(Source);
    if (!source) {
        inherited::Assign(Source);
        return;
    }
    SetLeftMargin(source->FLeftMargin);
    SetRightMargin(source->FRightMargin);
    SetHeight(source->FHeight);
    SetStartMargin(source->FStartMargin);
    SetEndMargin(source->FEndMargin);
    SetWidth(source->FWidth);
}

void TAdvSmoothTabSettings::SetLeftMargin(int32_t Value) {
    Write(FLeftMargin, Value);
}
void TAdvSmoothTabSettings::SetRightMargin(int32_t Value) {
    Write(FRightMargin, Value);
}
void TAdvSmoothTabSettings::SetHeight(int32_t Value) {
    Write(FHeight, Value);
}
void TAdvSmoothTabSettings::SetStartMargin(int32_t Value) {
    Write(FStartMargin, Value);
}
void TAdvSmoothTabSettings::SetEndMargin(int32_t Value) {
    Write(FEndMargin, Value);
}
void TAdvSmoothTabSettings::SetSpacing(int32_t Value) {
    Write(FSpacing, Value);
}
void TAdvSmoothTabSettings::SetWidth(int32_t Value) {
    Write(FWidth, Value);
}

} // namespace controls

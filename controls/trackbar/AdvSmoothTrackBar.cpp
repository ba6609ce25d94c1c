#include "controls/trackbar/AdvSmoothTrackBar.h"

#include "controls/common/DesignTime.h"
#include "controls/common/StoreChange.h"
#include "controls/common/VersionText.h"

#include "platform/gdi/Font.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/ui/Timer.h"

#include <cmath>

namespace controls {

using graphics::TGDIPFill;
using platform::Create;
using platform::TFont;
using platform::TNotifyEvent;

PLATFORM_DESCRIBE(
    TAdvSmoothTrackBar,
    .Property("Direction", &TAdvSmoothTrackBar::Direction, &TAdvSmoothTrackBar::SetDirection)
        .Default(dVertical)
        .Property("Fill", &TAdvSmoothTrackBar::Fill, &TAdvSmoothTrackBar::SetFill)
        .Property("ProgressFill", &TAdvSmoothTrackBar::ProgressFill,
                  &TAdvSmoothTrackBar::SetProgressFill)
        .Property("ThumbFill", &TAdvSmoothTrackBar::ThumbFill, &TAdvSmoothTrackBar::SetThumbFill)
        .Property("ThumbSize", &TAdvSmoothTrackBar::ThumbSize, &TAdvSmoothTrackBar::SetThumbSize)
        .Default(int32_t(40))
        .Property("ProgressFont", &TAdvSmoothTrackBar::ProgressFont,
                  &TAdvSmoothTrackBar::SetProgressFont)
        .Property("Minimum", &TAdvSmoothTrackBar::Minimum, &TAdvSmoothTrackBar::SetMinimum)
        .Property("Maximum", &TAdvSmoothTrackBar::Maximum, &TAdvSmoothTrackBar::SetMaximum)
        .StoreZero()
        .Property("Step", &TAdvSmoothTrackBar::Step, &TAdvSmoothTrackBar::SetStep)
        .StoreZero()
        .Property("Position", &TAdvSmoothTrackBar::Position, &TAdvSmoothTrackBar::SetPosition)
        .Property("PositionToolTip", &TAdvSmoothTrackBar::PositionToolTip,
                  &TAdvSmoothTrackBar::PositionToolTip)
        .Property("PositionToolTipFormat", &TAdvSmoothTrackBar::PositionToolTipFormat,
                  &TAdvSmoothTrackBar::PositionToolTipFormat)
        .StoreEmpty()
        .Property("ValueFormat", &TAdvSmoothTrackBar::ValueFormat,
                  &TAdvSmoothTrackBar::SetValueFormat)
        .StoreEmpty()
        .Property("ShowValues", &TAdvSmoothTrackBar::ShowValues, &TAdvSmoothTrackBar::SetShowValues)
        .Default(true)
        .Property("ShowTickMarks", &TAdvSmoothTrackBar::ShowTickMarks,
                  &TAdvSmoothTrackBar::SetShowTickMarks)
        .Default(true)
        .Property("TickMarkSize", &TAdvSmoothTrackBar::TickMarkSize,
                  &TAdvSmoothTrackBar::SetTickMarkSize)
        .Default(int32_t(15))
        .Property("TickMarkColor", &TAdvSmoothTrackBar::TickMarkColor,
                  &TAdvSmoothTrackBar::SetTickMarkColor)
        .TypeName("TColor")
        .Default(platform::TColor(0))
        .Property("SnapToTickMarks", &TAdvSmoothTrackBar::SnapToTickMarks,
                  &TAdvSmoothTrackBar::SetSnapToTickMarks)
        .Default(true)
        .Property("SnapMargin", &TAdvSmoothTrackBar::SnapMargin, &TAdvSmoothTrackBar::SetSnapMargin)
        .StoreZero()
        .Property("GlowAnimation", &TAdvSmoothTrackBar::GlowAnimation,
                  &TAdvSmoothTrackBar::SetGlowAnimation)
        .Default(true)
        .Property("ShowProgress", &TAdvSmoothTrackBar::ShowProgress,
                  &TAdvSmoothTrackBar::SetShowProgress)
        .Default(true)
        .Redeclare("TabStop")
        .Default(true)
        .Property("Version", &TAdvSmoothTrackBar::Version, &TAdvSmoothTrackBar::SetVersion)
        .Property("OnPositionChanged", &TAdvSmoothTrackBar::OnPositionChanged,
                  &TAdvSmoothTrackBar::OnPositionChanged)
        .Property("OnPositionChanging", &TAdvSmoothTrackBar::OnPositionChanging,
                  &TAdvSmoothTrackBar::OnPositionChanging)
        .Property("OnDrawNumber", &TAdvSmoothTrackBar::OnDrawNumber,
                  &TAdvSmoothTrackBar::OnDrawNumber)
        .Property("OnGetToolTipText", &TAdvSmoothTrackBar::OnGetToolTipText,
                  &TAdvSmoothTrackBar::OnGetToolTipText))

namespace {

constexpr uint32_t kVersionNr = 0x01020200; // 1.2.2.0

} // namespace

TAdvSmoothTrackBar::TAdvSmoothTrackBar(platform::TComponent *owner)
    : TCustomControl(owner), FFill(Create<TGDIPFill>()), FProgressFill(Create<TGDIPFill>()),
      FThumbFill(Create<TGDIPFill>()), FProgressFont(Create<TFont>()) {
    const TNotifyEvent changed(this, &TAdvSmoothTrackBar::PartChanged);
    FFill->OnChange = changed;
    FProgressFill->OnChange = changed;
    FThumbFill->OnChange = changed;
    FProgressFont->OnChange = changed;
    FAnimationTimer = Create<platform::TTimer>(this);
    FAnimationTimer->SetInterval(10);
    FAnimationTimer->SetEnabled(false);
    FAnimationTimer->SetOnTimer(TNotifyEvent(this, &TAdvSmoothTrackBar::AnimateGlow));
    FResize = false;
    SetBounds(Left(), Top(), 90, 250);
    FResize = true;
    SetTabStop(true);
    if (CreatedInDesigner(*this))
        SetComponentStyle(graphics::tsOffice2007Luna);
}

TAdvSmoothTrackBar::~TAdvSmoothTrackBar() {
    platform::FreeAndNil(FFill);
    platform::FreeAndNil(FProgressFill);
    platform::FreeAndNil(FThumbFill);
    platform::FreeAndNil(FProgressFont);
}

std::string TAdvSmoothTrackBar::GetVersion() const {
    return VersionText(GetVersionNr());
}

uint32_t TAdvSmoothTrackBar::GetVersionNr() {
    return kVersionNr;
}

void TAdvSmoothTrackBar::Changed() {
    UpdateGlowTimer();
    Invalidate();
}

void TAdvSmoothTrackBar::ArmGlow() {
    if (FGlowPos == kNoGlow)
        FDoGlow = true;
    UpdateGlowTimer();
}

bool TAdvSmoothTrackBar::Accepts(double value) const {
    return value != FPosition && FMinimum <= value && value <= FMaximum;
}

void TAdvSmoothTrackBar::SetDirection(TAdvSmoothTrackBarDirection Value) {
    FDirection = Value;
    if (!FLoaded || ComponentState().Contains(platform::csLoading))
        return;
    // Keep the length along the track and the thickness across it.
    FResize = false;
    if (FDirection == dHorizontal)
        SetBounds(Left(), Top(), FOldW, FOldH);
    else
        SetBounds(Left(), Top(), FOldH, FOldW);
    FResize = true;
    Changed();
}

void TAdvSmoothTrackBar::SetFill(TGDIPFill *Value) {
    AssignPart(FFill, Value);
}

void TAdvSmoothTrackBar::SetProgressFill(TGDIPFill *Value) {
    AssignPart(FProgressFill, Value);
}

void TAdvSmoothTrackBar::SetThumbFill(TGDIPFill *Value) {
    AssignPart(FThumbFill, Value);
}

void TAdvSmoothTrackBar::SetProgressFont(TFont *Value) {
    AssignPart(FProgressFont, Value);
}

void TAdvSmoothTrackBar::AssignPart(platform::TPersistent *part, platform::TPersistent *value) {
    if (value != part)
        part->Assign(value);
    Changed();
}

void TAdvSmoothTrackBar::SetThumbSize(int32_t Value) {
    if (Store(FThumbSize, Value))
        Changed();
}

void TAdvSmoothTrackBar::SetMinimum(double Value) {
    if (std::isnan(Value) || !Store(FMinimum, Value))
        return;
    if (FMinimum > FPosition)
        FPosition = FMinimum;
    Changed();
}

void TAdvSmoothTrackBar::SetMaximum(double Value) {
    if (std::isnan(Value) || !Store(FMaximum, Value))
        return;
    if (FMaximum < FPosition)
        FPosition = FMaximum;
    Changed();
}

void TAdvSmoothTrackBar::SetStep(double Value) {
    if (Value > 0 && Store(FStep, Value))
        Changed();
}

void TAdvSmoothTrackBar::SetPosition(double Value) {
    if (!Accepts(Value))
        return;
    FPosition = Value;
    ArmGlow();
    if (OnPositionChanged)
        OnPositionChanged(this, FPosition);
    Changed();
}

void TAdvSmoothTrackBar::SetValueFormat(const std::string &Value) {
    if (Store(FValueFormat, Value))
        Changed();
}

void TAdvSmoothTrackBar::SetShowValues(bool Value) {
    if (Store(FShowValues, Value))
        Changed();
}

void TAdvSmoothTrackBar::SetShowTickMarks(bool Value) {
    if (Store(FShowTickMarks, Value))
        Changed();
}

void TAdvSmoothTrackBar::SetTickMarkSize(int32_t Value) {
    if (Store(FTickMarkSize, Value))
        Changed();
}

void TAdvSmoothTrackBar::SetTickMarkColor(platform::TColor Value) {
    if (Store(FTickMarkColor, Value))
        Changed();
}

void TAdvSmoothTrackBar::SetSnapToTickMarks(bool Value) {
    if (Store(FSnapToTickMarks, Value))
        Changed();
}

void TAdvSmoothTrackBar::SetSnapMargin(double Value) {
    if (!std::isnan(Value) && Store(FSnapMargin, Value))
        Changed();
}

void TAdvSmoothTrackBar::SetGlowAnimation(bool Value) {
    if (Store(FGlowAnimation, Value))
        Changed();
}

void TAdvSmoothTrackBar::SetShowProgress(bool Value) {
    if (Store(FShowProgress, Value))
        Changed();
}

void TAdvSmoothTrackBar::Assign(platform::TPersistent *Source) {
    auto *other = dynamic_cast<TAdvSmoothTrackBar *>(Source);
    if (!other)
        return;
    FDirection = other->FDirection;
    FFill->Assign(other->FFill);
    FProgressFill->Assign(other->FProgressFill);
    FThumbFill->Assign(other->FThumbFill);
    FThumbSize = other->FThumbSize;
    Font()->Assign(other->Font());
    FMinimum = other->FMinimum;
    FMaximum = other->FMaximum;
    FStep = other->FStep;
    FPosition = other->FPosition;
    FValueFormat = other->FValueFormat;
    FShowValues = other->FShowValues;
    FShowTickMarks = other->FShowTickMarks;
    FTickMarkSize = other->FTickMarkSize;
    FSnapToTickMarks = other->FSnapToTickMarks;
    FSnapMargin = other->FSnapMargin;
    FGlowAnimation = other->FGlowAnimation;
    FTickMarkColor = other->FTickMarkColor;
    Changed();
}

void TAdvSmoothTrackBar::CreateWnd() {
    inherited::CreateWnd();
    FLoaded = true;
    CreateToolTip();
    // A new window reports its size first, so the direction below keeps the loaded extents.
    Resize();
    SetDirection(FDirection);
}

void TAdvSmoothTrackBar::Resize() {
    if (FResize) {
        const bool vertical = FDirection == dVertical;
        FOldW = vertical ? Height() : Width();
        FOldH = vertical ? Width() : Height();
    }
    inherited::Resize();
}

void TAdvSmoothTrackBar::DoEnter() {
    inherited::DoEnter();
    FFocused = true;
    Changed();
}

void TAdvSmoothTrackBar::DoExit() {
    inherited::DoExit();
    FFocused = false;
    Changed();
}

} // namespace controls

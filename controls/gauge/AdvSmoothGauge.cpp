// The gauge's construction, lifecycle, copying, change reporting and published description.
#include "controls/gauge/AdvSmoothGauge.h"

#include "controls/common/DesignTime.h"
#include "controls/common/VersionText.h"

#include "graphics/wrappers/GPImage.h"

#include "platform/gdi/Font.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/ui/KeyMessages.h"
#include "platform/ui/PaintMessages.h"
#include "platform/ui/Timer.h"
#include "platform/ui/WindowMessages.h"

namespace controls {

using namespace platform;
using TGauge = TAdvSmoothGauge;

PLATFORM_DESCRIBE(
    TAdvSmoothGauge,
    .Property("Animation", &TGauge::Animation, &TGauge::SetAnimation)
        .Default(true)
        .Property("AnimationFactor", &TGauge::AnimationFactor, &TGauge::SetAnimationFactor)
        .Default(int32_t(5))
        .Property("Arc", &TGauge::Arc, &TGauge::SetArc)
        .Property("DialText", &TGauge::DialText, &TGauge::SetDialText)
        .Property("Digit", &TGauge::Digit, &TGauge::SetDigit)
        .Property("DivisionColor", &TGauge::DivisionColor, &TGauge::SetDivisionColor)
        .Default(TColor(0x00FC7C))
        .TypeName("TColor")
        .Property("DivisionCount", &TGauge::DivisionCount, &TGauge::SetDivisionCount)
        .Default(int32_t(10))
        .Property("DivisionWidth", &TGauge::DivisionWidth, &TGauge::SetDivisionWidth)
        .Default(int32_t(5))
        .Property("Font", &TGauge::Font, &TGauge::SetFont)
        .Property("InnerCircle", &TGauge::InnerCircle, &TGauge::SetInnerCircle)
        .Property("MaximumValue", &TGauge::MaximumValue, &TGauge::SetMaxValue)
        .Default(int32_t(100))
        .Property("MinimumValue", &TGauge::MinimumValue, &TGauge::SetMinValue)
        .Default(int32_t(0))
        .Property("Needle", &TGauge::Needle, &TGauge::SetNeedle)
        .Property("NeedleType", &TGauge::NeedleType, &TGauge::SetNeedleType)
        .Default(ntPointer)
        .Property("OnChange", &TGauge::OnChange, &TGauge::OnChange)
        .Property("OnDisplayValue", &TGauge::OnDisplayValue, &TGauge::OnDisplayValue)
        .Property("OnGetValueText", &TGauge::OnGetValueText, &TGauge::OnGetValueText)
        .Property("OnValueChanged", &TGauge::OnValueChanged, &TGauge::OnValueChanged)
        .Property("OuterCircle", &TGauge::OuterCircle, &TGauge::SetOuterCircle)
        .Property("OuterRim", &TGauge::OuterRim, &TGauge::SetOuterRim)
        .Property("Sections", &TGauge::Sections, &TGauge::SetSections)
        .Property("ShowValues", &TGauge::ShowValues, &TGauge::SetShowValues)
        .Default(true)
        .Property("SubDivisionColor", &TGauge::SubDivisionColor, &TGauge::SetSubDivisionColor)
        .Default(TColor(0x00FC7C))
        .TypeName("TColor")
        .Property("SubDivisionCount", &TGauge::SubDivisionCount, &TGauge::SetSubDivisionCount)
        .Default(int32_t(3))
        .Property("SubDivisionWidth", &TGauge::SubDivisionWidth, &TGauge::SetSubDivisionWidth)
        .Default(int32_t(2))
        .Redeclare("TabStop")
        .Default(true)
        .Property("TextRendering", &TGauge::TextRendering, &TGauge::SetTextRendering)
        .Default(tClearType)
        .Property("Value", &TGauge::Value, &TGauge::SetValue)
        .Property("ValueFont", &TGauge::ValueFont, &TGauge::SetValueFont)
        .Property("ValueFormat", &TGauge::ValueFormat, &TGauge::SetValueFormat)
        .StoreEmpty()
        .Property("Version", &TGauge::Version, &TGauge::SetVersion)
        .Stored(false))

namespace {

TFont *MakeGaugeFont(int32_t size) {
    TFont *font = Create<TFont>();
    font->SetColor(0x00FC7C);
    font->SetSize(size);
    return font;
}

} // namespace

TAdvSmoothGauge::TAdvSmoothGauge(TComponent *AOwner)
    : TCustomControl(AOwner), fFont(MakeGaugeFont(14)), FValueFont(MakeGaugeFont(11)) {
    UpdateBoundsRect(Rect(Left(), Top(), Left() + 200, Top() + 200));
    const TNotifyEvent partChanged(this, &TAdvSmoothGauge::PartChanged);
    fFont->OnChange = partChanged;
    FValueFont->OnChange = partChanged;
    FDigit = Create<TAdvSmoothGaugeDigit>(this);
    FOuterCircle = Create<TAdvSmoothGaugeOuterCircle>(this);
    FInnerCircle = Create<TAdvSmoothGaugeInnerCircle>(this);
    FOuterRim = Create<TAdvSmoothGaugeOuterRim>(this);
    FNeedle = Create<TAdvSmoothGaugeNeedle>(this);
    FArc = Create<TAdvSmoothGaugeArc>(this);
    FSections = Create<TAdvSmoothGaugeSections>(this);
    for (TGaugePart *part : std::initializer_list<TGaugePart *>{FDigit, FOuterCircle, FInnerCircle,
                                                                FOuterRim, FNeedle, FArc})
        part->OnChange = partChanged;
    FSections->OnChange = partChanged;
    FanimationTimer = Create<TTimer>(this);
    FanimationTimer->SetInterval(1);
    FanimationTimer->SetEnabled(false);
    FanimationTimer->SetOnTimer(TNotifyEvent(this, &TAdvSmoothGauge::AnimateGauge));
    SetTabStop(true);
    CalculateImageRect();
    CalculateCalibration();
}

TAdvSmoothGauge::~TAdvSmoothGauge() {
    Free(FArc);
    Free(FDigit);
    Free(FOuterCircle);
    Free(FInnerCircle);
    Free(fFont);
    Free(FValueFont);
    Free(FNeedle);
    Free(FOuterRim);
    FreeAndNil(FanimationTimer);
    Free(FSections);
}

void TAdvSmoothGauge::AfterConstruction() {
    inherited::AfterConstruction();
    FDesignTime = CreatedInDesigner(*this);
    if (!FDesignTime)
        return;
    FArc->Threshold()->SetStartValue(0);
    FArc->Threshold()->SetEndValue(100);
    SetComponentStyle(graphics::tsOffice2007Luna);
}

bool TAdvSmoothGauge::Designing() const {
    return ComponentState().Contains(csDesigning);
}

bool TAdvSmoothGauge::Loading() const {
    return ComponentState().Contains(csLoading);
}

void TAdvSmoothGauge::Changed() {
    ForgetDial();
    ForgetNeedleLayers();
    NeedleChanged();
}

void TAdvSmoothGauge::ForgetDial() {
    FDialLayers.reset();
    FDialShown.reset();
}

void TAdvSmoothGauge::NeedleChanged() {
    if (ComponentState().Contains(csDestroying))
        return;
    UpdateAnimationTimer();
    if (OnChange)
        OnChange(this);
    Invalidate();
}

void TAdvSmoothGauge::PartChanged(TObject *Sender) {
    // The needle's colours are in the needle layer only; the dial under it stays.
    if (Sender != FNeedle) {
        Changed();
        return;
    }
    ForgetNeedleLayers();
    NeedleChanged();
}

void TAdvSmoothGauge::ReadState(TReader &Reader) {
    FMinBeforeLoad = fminValue;
    FMaxBeforeLoad = fmaxValue;
    inherited::ReadState(Reader);
}

void TAdvSmoothGauge::Loaded() {
    inherited::Loaded();
    // The range was stored as read; the writers' rules apply to the pair only now, when both
    // ends are known.
    const int32_t storedMin = fminValue, storedMax = fmaxValue;
    fminValue = FMinBeforeLoad;
    fmaxValue = FMaxBeforeLoad;
    ApplyRange(storedMin, storedMax);
    CalculateImageRect();
    CalculateCalibration();
    CalculateArcThresHold();
    ForgetDial();
    ForgetNeedleLayers();
    UpdateAnimationTimer();
}

void TAdvSmoothGauge::ApplyRange(int32_t minValue, int32_t maxValue) {
    // Widen first, so a valid pair is never refused against the range before it. Silent: while
    // loading the writers' reports went to no handler.
    if (minValue >= fmaxValue) {
        StoreMaxValue(maxValue);
        StoreMinValue(minValue);
    } else {
        StoreMinValue(minValue);
        StoreMaxValue(maxValue);
    }
}

void TAdvSmoothGauge::Resize() {
    inherited::Resize();
    fxp = Width() / 50;
    fyp = Height() / 50;
    CalculateImageRect();
    CalculateCalibration();
    CalculateArcThresHold();
    Changed();
}

void TAdvSmoothGauge::Assign(TPersistent *Source) {
    auto *source = dynamic_cast<TAdvSmoothGauge *>(Source);
    if (!source)
        return;
    FAnimationFactor = source->FAnimationFactor;
    fminValue = source->fminValue;
    fmaxValue = source->fmaxValue;
    fcurrentValue = source->fcurrentValue;
    FDigit->Assign(source->FDigit);
    FOuterCircle->Assign(source->FOuterCircle);
    FInnerCircle->Assign(source->FInnerCircle);
    FOuterRim->Assign(source->FOuterRim);
    FNeedle->Assign(source->FNeedle);
    FArc->Assign(source->FArc);
    fnoOfDivisions = source->fnoOfDivisions;
    fnoOfSubDivisions = source->fnoOfSubDivisions;
    fDivColor = source->fDivColor;
    fSubDivColor = source->fSubDivColor;
    FDivWidth = source->FDivWidth;
    FSubDivWidth = source->FSubDivWidth;
    fdialText = source->fdialText;
    fFont->Assign(source->fFont);
    FValueFont->Assign(source->FValueFont);
    FAnimation = source->FAnimation;
    FNeedleType = source->FNeedleType;
    FSections->Assign(source->FSections);
    FTextRendering = source->FTextRendering;
    Changed();
}

void TAdvSmoothGauge::SetArc(TAdvSmoothGaugeArc *Value) {
    FArc->Assign(Value);
    Changed();
}

void TAdvSmoothGauge::SetSections(TAdvSmoothGaugeSections *Value) {
    if (Value == FSections)
        return;
    FSections->Assign(Value);
    Changed();
}

void TAdvSmoothGauge::SetFont(TFont *Value) {
    if (Value == fFont)
        return;
    fFont->Assign(Value);
    Changed();
}

void TAdvSmoothGauge::SetValueFont(TFont *Value) {
    if (Value == FValueFont)
        return;
    FValueFont->Assign(Value);
    Changed();
}

void TAdvSmoothGauge::SetDivisionCount(int32_t Value) {
    if (Value < 2 || Value > 24)
        return;
    fnoOfDivisions = Value;
    CalculateCalibration();
    Changed();
}

void TAdvSmoothGauge::SetSubDivisionCount(int32_t Value) {
    if (Value < 1 || Value > 10)
        return;
    fnoOfSubDivisions = Value;
    CalculateCalibration();
    Changed();
}

uint32_t TAdvSmoothGauge::GetVersionNr() {
    return (1u << 24) | (3u << 16) | (5u << 8) | 1u;
}

std::string TAdvSmoothGauge::GetVersion() {
    return VersionText(GetVersionNr());
}

void TAdvSmoothGauge::WndProc(TMessage &Message) {
    switch (Message.Msg) {
    case WM_GETDLGCODE:
        Message.Result = TabStop() ? DLGC_WANTARROWS | DLGC_WANTALLKEYS : 0;
        return;
    case WM_ERASEBKGND: // the parent's picture is the background
        Message.Result = 1;
        return;
    case WM_PAINT:
        PaintParentBackground(reinterpret_cast<HDC>(Message.WParam));
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: // the focus outline follows the window's activation too
        Invalidate();
        break;
    default:
        break;
    }
    inherited::WndProc(Message);
}

} // namespace controls

#include "controls/spinner/AdvSmoothSpinner.h"

#include "controls/common/DesignTime.h"
#include "controls/common/StoreChange.h"
#include "controls/common/VersionText.h"

#include "graphics/container/PictureContainer.h"

#include "platform/controls/Hint.h"
#include "platform/graphics/ImageList.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/ui/Timer.h"

namespace controls {

using graphics::TGDIPFill;
using platform::Create;
using platform::TNotifyEvent;
using TSpinner = TAdvSmoothSpinner;

PLATFORM_DESCRIBE(
    TAdvSmoothSpinner,
    .Property("AnimationFactor", &TSpinner::AnimationFactor, &TSpinner::SetAnimationFactor)
        .Default(int32_t(4))
        .Property("BottomLayerFill", &TSpinner::BottomLayerFill, &TSpinner::SetBottomLayerFill)
        .Property("ColumnAppearance", &TSpinner::ColumnAppearance, &TSpinner::SetColumnAppearance)
        .Property("Columns", &TSpinner::Columns, &TSpinner::SetColumns)
        .Property("Fill", &TSpinner::Fill, &TSpinner::SetFill)
        .Property("Images", &TSpinner::Images, &TSpinner::SetImages)
        .Property("OnColumnHint", &TSpinner::OnColumnHint, &TSpinner::OnColumnHint)
        .Property("OnSelectedValueChanged", &TSpinner::OnSelectedValueChanged,
                  &TSpinner::OnSelectedValueChanged)
        .Property("PictureContainer", &TSpinner::PictureContainer, &TSpinner::SetPictureContainer)
        .Property("ReadOnly", &TSpinner::ReadOnly, &TSpinner::SetReadOnly)
        .Default(false)
        .Property("SelectedFill", &TSpinner::SelectedFill, &TSpinner::SetSelectedFill)
        .Property("SelectedHeight", &TSpinner::SelectedHeight, &TSpinner::SetSelectedHeight)
        .Default(int32_t(30))
        .Property("SmoothScrolling", &TSpinner::SmoothScrolling, &TSpinner::SetSmoothScrolling)
        .Default(false)
        .Redeclare("TabStop")
        .Default(true)
        .Property("TopLayerFill", &TSpinner::TopLayerFill, &TSpinner::SetTopLayerFill)
        .Property("Version", &TSpinner::GetVersion, &TSpinner::SetVersion))

namespace {

constexpr uint32_t kVersionNr = 0x01010001; // 1.1.0.1
constexpr int kDesignerColumns = 3;

} // namespace

TAdvSmoothSpinner::TAdvSmoothSpinner(platform::TComponent *AOwner)
    : TCustomControl(AOwner), FColumns(Create<TAdvSmoothSpinnerColumns>(this)),
      FColumnAppearance(Create<TAdvSmoothSpinnerColumnAppearance>(this)),
      FSelectedFill(Create<TGDIPFill>()), FTopLayerFill(Create<TGDIPFill>()),
      FBottomLayerFill(Create<TGDIPFill>()), FFill(Create<TGDIPFill>()),
      FDesignTime(CreatedInDesigner(*this)) {
    const TNotifyEvent changed(this, &TAdvSmoothSpinner::PartChanged);
    FColumns->OnChange = changed;
    FColumnAppearance->OnChange = changed;
    FSelectedFill->OnChange = changed;
    FTopLayerFill->OnChange = changed;
    FBottomLayerFill->OnChange = changed;
    FFill->OnChange = changed;
    FAnimateTimer = Create<platform::TTimer>(this);
    FAnimateTimer->SetInterval(1);
    FAnimateTimer->SetEnabled(false);
    FAnimateTimer->SetOnTimer(TNotifyEvent(this, &TAdvSmoothSpinner::Animate));
    SetBounds(Left(), Top(), 200, 128);
    SetTabStop(true);
}

TAdvSmoothSpinner::~TAdvSmoothSpinner() {
    platform::FreeAndNil(FColumns);
    platform::FreeAndNil(FColumnAppearance);
    platform::FreeAndNil(FSelectedFill);
    platform::FreeAndNil(FTopLayerFill);
    platform::FreeAndNil(FBottomLayerFill);
    platform::FreeAndNil(FFill);
}

std::string TAdvSmoothSpinner::GetVersion() const {
    return VersionText(GetVersionNr());
}

uint32_t TAdvSmoothSpinner::GetVersionNr() {
    return kVersionNr;
}

void TAdvSmoothSpinner::Changed() {
    if (!FColumns || ComponentState().Contains(platform::csDestroying))
        return;
    int32_t drawIndex = 0;
    for (int i = 0; i < FColumns->Count(); ++i) {
        TAdvSmoothSpinnerColumn *column = FColumns->Items(i);
        if (column->Visible())
            column->FDrawIndex = drawIndex++;
    }
    Invalidate();
}

void TAdvSmoothSpinner::AssignPart(platform::TPersistent *part, platform::TPersistent *value) {
    if (value != part)
        part->Assign(value);
    Changed();
}

void TAdvSmoothSpinner::SetAnimationFactor(int32_t Value) {
    if (Store(FAnimationFactor, Value))
        Changed();
}

void TAdvSmoothSpinner::SetColumns(TAdvSmoothSpinnerColumns *Value) {
    AssignPart(FColumns, Value);
}

void TAdvSmoothSpinner::SetColumnAppearance(TAdvSmoothSpinnerColumnAppearance *Value) {
    AssignPart(FColumnAppearance, Value);
}

void TAdvSmoothSpinner::SetSelectedFill(TGDIPFill *Value) {
    AssignPart(FSelectedFill, Value);
}

void TAdvSmoothSpinner::SetSelectedHeight(int32_t Value) {
    if (Store(FSelectedHeight, Value))
        Changed();
}

void TAdvSmoothSpinner::SetTopLayerFill(TGDIPFill *Value) {
    AssignPart(FTopLayerFill, Value);
}

void TAdvSmoothSpinner::SetBottomLayerFill(TGDIPFill *Value) {
    AssignPart(FBottomLayerFill, Value);
}

void TAdvSmoothSpinner::SetFill(TGDIPFill *Value) {
    AssignPart(FFill, Value);
}

template <class C> void TAdvSmoothSpinner::SetReference(C *&reference, C *value) {
    if (reference == value)
        return;
    if (reference)
        reference->RemoveFreeNotification(this);
    reference = value;
    if (value)
        value->FreeNotification(this);
    Changed();
}

void TAdvSmoothSpinner::SetPictureContainer(graphics::TGDIPPictureContainer *Value) {
    SetReference(FPictureContainer, Value);
}

void TAdvSmoothSpinner::SetImages(platform::TImageList *Value) {
    SetReference(FImages, Value);
}

void TAdvSmoothSpinner::SetReadOnly(bool Value) {
    if (Store(FReadOnly, Value))
        Changed();
}

void TAdvSmoothSpinner::SetSmoothScrolling(bool Value) {
    if (Store(FSmoothScrolling, Value))
        Changed();
}

void TAdvSmoothSpinner::Notification(platform::TComponent *AComponent,
                                     platform::TOperation Operation) {
    if (!ComponentState().Contains(platform::csDestroying) && Operation == platform::opRemove) {
        if (AComponent == FPictureContainer)
            FPictureContainer = nullptr;
        if (AComponent == FImages)
            FImages = nullptr;
    }
    inherited::Notification(AComponent, Operation);
}

void TAdvSmoothSpinner::Assign(platform::TPersistent *Source) {
    auto *source = dynamic_cast<TAdvSmoothSpinner *>(Source);
    if (!source)
        return inherited::Assign(Source);
    FColumnAppearance->Assign(source->FColumnAppearance);
    FFill->Assign(source->FFill);
    FSelectedFill->Assign(source->FSelectedFill);
    FSelectedHeight = source->FSelectedHeight;
    FColumns->Assign(source->FColumns);
    FAnimationFactor = source->FAnimationFactor;
    FReadOnly = source->FReadOnly;
    FTopLayerFill->Assign(source->FTopLayerFill);
    FBottomLayerFill->Assign(source->FBottomLayerFill);
    FSmoothScrolling = source->FSmoothScrolling;
    Changed();
}

void TAdvSmoothSpinner::CreateWnd() {
    inherited::CreateWnd();
    if (FConstructed)
        return;
    FConstructed = true;
    if (!FDesignTime)
        return;
    for (int i = 0; i < kDesignerColumns; ++i)
        FColumns->Add();
    SetComponentStyle(graphics::tsOffice2007Luna);
}

void TAdvSmoothSpinner::DoEnter() {
    inherited::DoEnter();
    if (FReadOnly)
        return;
    FFocused = true;
    Changed();
}

void TAdvSmoothSpinner::DoExit() {
    inherited::DoExit();
    if (FReadOnly)
        return;
    FFocused = false;
    Changed();
}

} // namespace controls

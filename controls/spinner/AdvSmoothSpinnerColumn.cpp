#include "controls/spinner/AdvSmoothSpinnerColumn.h"

#include "controls/spinner/AdvSmoothSpinner.h"

#include "platform/gdi/Font.h"
#include "platform/rtl/ClassBuilder.h"

#include <cmath>

namespace controls {

using platform::Create;
using platform::TDateTime;
using TColumn = TAdvSmoothSpinnerColumn;

PLATFORM_DESCRIBE(TAdvSmoothSpinnerColumn,
                  .Property("Cyclic", &TColumn::Cyclic, &TColumn::SetCyclic)
                      .Default(false)
                      .Property("CustomItems", &TColumn::CustomItems, &TColumn::SetCustomItems)
                      .Property("DateRangeFrom", &TColumn::DateRangeFrom,
                                &TColumn::SetDateRangeFrom)
                      .TypeName("TDateTime")
                      .StoreZero()
                      .Property("DateRangeTo", &TColumn::DateRangeTo, &TColumn::SetDateRangeTo)
                      .TypeName("TDateTime")
                      .StoreZero()
                      .Property("DateTimeValueFormat", &TColumn::DateTimeValueFormat,
                                &TColumn::SetDateTimeValueFormat)
                      .StoreEmpty()
                      .Property("Enabled", &TColumn::Enabled, &TColumn::SetEnabled)
                      .Default(true)
                      .Property("Font", &TColumn::Font, &TColumn::SetFont)
                      .Property("Hint", &TColumn::Hint, &TColumn::SetHint)
                      .Property("OnlyDate", &TColumn::OnlyDate, &TColumn::SetOnlyDate)
                      .Default(false)
                      .Property("RangeFrom", &TColumn::RangeFrom, &TColumn::SetRangeFrom)
                      .Property("RangeTo", &TColumn::RangeTo, &TColumn::SetRangeTo)
                      .StoreZero()
                      .Property("RangeType", &TColumn::RangeType, &TColumn::SetRangeType)
                      .Default(rtNumber)
                      .Property("SelectedValue", &TColumn::GetSelectedValue,
                                &TColumn::SetSelectedValue)
                      .Property("Step", &TColumn::Step, &TColumn::SetStep)
                      .StoreZero()
                      .Property("StepType", &TColumn::StepType, &TColumn::SetStepType)
                      .Default(stNumber)
                      .Property("TextAlign", &TColumn::TextAlign, &TColumn::SetTextAlign)
                      .Default(platform::taCenter)
                      .Property("ValueFormat", &TColumn::ValueFormat, &TColumn::SetValueFormat)
                      .StoreEmpty()
                      .Property("Visible", &TColumn::Visible, &TColumn::SetVisible)
                      .Default(true)
                      .Property("Width", &TColumn::Width, &TColumn::SetWidth)
                      .Default(int32_t(20)))

PLATFORM_DESCRIBE(TAdvSmoothSpinnerColumns,
                  .Property("OnChange", &TAdvSmoothSpinnerColumns::OnChange,
                            &TAdvSmoothSpinnerColumns::OnChange))

namespace {

constexpr double kDefaultDateSpan = 20; // days from the first date to the last

TAdvSmoothSpinner *SpinnerOfColumns(platform::TCollection *collection) {
    auto *columns = dynamic_cast<TAdvSmoothSpinnerColumns *>(collection);
    return columns ? columns->Spinner() : nullptr;
}

} // namespace

TAdvSmoothSpinnerColumn::TAdvSmoothSpinnerColumn(platform::TCollection *Collection)
    : TCollectionItem(Collection), Fowner(SpinnerOfColumns(Collection)),
      FDateRangeFrom(platform::Now()), FDateRangeTo(FDateRangeFrom + kDefaultDateSpan),
      FCustomItems(Create<TAdvSmoothSpinnerCustomItems>(Fowner)), FFont(Create<platform::TFont>()),
      FSaveDateRangeFrom(FDateRangeFrom), FSaveDateRangeto(FDateRangeTo) {
    FCustomItems->OnChange = platform::TNotifyEvent(this, &TAdvSmoothSpinnerColumn::PartChanged);
    FFont->OnChange = platform::TNotifyEvent(this, &TAdvSmoothSpinnerColumn::PartChanged);
}

TAdvSmoothSpinnerColumn::~TAdvSmoothSpinnerColumn() {
    platform::FreeAndNil(FCustomItems);
    platform::FreeAndNil(FFont);
}

void TAdvSmoothSpinnerColumn::AfterConstruction() {
    inherited::AfterConstruction();
    FDrawIndex = Index();
    Changed();
}

void TAdvSmoothSpinnerColumn::BeforeDestruction() {
    Changed();
    inherited::BeforeDestruction();
}

void TAdvSmoothSpinnerColumn::Changed() {
    if (Fowner)
        Fowner->Changed();
}

void TAdvSmoothSpinnerColumn::SetRangeFrom(double Value) {
    if (!std::isnan(Value))
        Update(FRangeFrom, Value);
}

void TAdvSmoothSpinnerColumn::SetRangeTo(double Value) {
    if (!std::isnan(Value))
        Update(FRangeTo, Value);
}

void TAdvSmoothSpinnerColumn::SetDateRangeFrom(TDateTime Value) {
    if (std::isnan(Value) || Value == FDateRangeFrom)
        return;
    FDateRangeFrom = FSaveDateRangeFrom = Value;
    Changed();
}

void TAdvSmoothSpinnerColumn::SetDateRangeTo(TDateTime Value) {
    if (std::isnan(Value) || Value == FDateRangeTo)
        return;
    FDateRangeTo = FSaveDateRangeto = Value;
    Changed();
}

void TAdvSmoothSpinnerColumn::SetStep(double Value) {
    if (Value > 0)
        Update(FStep, Value);
}

void TAdvSmoothSpinnerColumn::SetCustomItems(TAdvSmoothSpinnerCustomItems *Value) {
    if (Value != FCustomItems)
        FCustomItems->Assign(Value);
}

void TAdvSmoothSpinnerColumn::SetFont(platform::TFont *Value) {
    if (Value != FFont)
        FFont->Assign(Value);
}

void TAdvSmoothSpinnerColumn::Assign(platform::TPersistent *Source) {
    auto *source = dynamic_cast<TAdvSmoothSpinnerColumn *>(Source);
    if (!source)
        return inherited::Assign(Source);
    FEnabled = source->FEnabled;
    FVisible = source->FVisible;
    FWidth = source->FWidth;
    FRangeFrom = source->FRangeFrom;
    FRangeTo = source->FRangeTo;
    FSelectedValue = source->GetSelectedValue();
    FRangeType = source->FRangeType;
    FDateRangeTo = source->FDateRangeTo;
    FDateRangeFrom = source->FDateRangeFrom;
    FDateTimeValueFormat = source->FDateTimeValueFormat;
    FCustomItems->Assign(source->FCustomItems);
    FCyclic = source->FCyclic;
    FFont->Assign(source->FFont);
    FTextAlign = source->FTextAlign;
    Changed();
}

TAdvSmoothSpinnerColumns::TAdvSmoothSpinnerColumns(TAdvSmoothSpinner *AOwner)
    : TCollection(TAdvSmoothSpinnerColumn::StaticClass(), AOwner), FOwner(AOwner) {}

TAdvSmoothSpinnerColumn *TAdvSmoothSpinnerColumns::Add() {
    return static_cast<TAdvSmoothSpinnerColumn *>(TCollection::Add());
}

TAdvSmoothSpinnerColumn *TAdvSmoothSpinnerColumns::Insert(int Index) {
    return static_cast<TAdvSmoothSpinnerColumn *>(TCollection::Insert(Index));
}

TAdvSmoothSpinnerColumn *TAdvSmoothSpinnerColumns::Items(int Index) const {
    return static_cast<TAdvSmoothSpinnerColumn *>(TCollection::Items(Index));
}

void TAdvSmoothSpinnerColumns::Update(platform::TCollectionItem *) {
    if (FOwner)
        FOwner->Changed();
}

} // namespace controls

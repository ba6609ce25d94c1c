// A drum of the spinner: the range it rolls through (numbers, date-times or custom items), its
// selection and scroll position, and the collection of columns.
#pragma once

#include "controls/common/StoreChange.h"
#include "controls/spinner/AdvSmoothSpinnerCustomItem.h"
#include "controls/spinner/SpinnerTypes.h"

#include "graphics/wrappers/GPTypes.h"

#include "platform/controls/ControlTypes.h"
#include "platform/rtl/Collection.h"
#include "platform/rtl/DateTime.h"

#include <cstdint>
#include <string>

namespace graphics {
class TGPGraphics;
}
namespace platform {
class TFont;
}

namespace controls {

class TAdvSmoothSpinner;

/// One drum. Row k shows the k-th value of the range and sits at scroll position k times the
/// row height (the appearance's TextSpacing). Positions are kept in 64 bits, so a fine step over
/// a long range cannot overflow them.
class TAdvSmoothSpinnerColumn : public platform::TCollectionItem {
    PLATFORM_CLASS(platform::TCollectionItem)

    explicit TAdvSmoothSpinnerColumn(platform::TCollection *Collection);
    ~TAdvSmoothSpinnerColumn() override;
    void AfterConstruction() override;
    void BeforeDestruction() override;
    /// Copies range, selection, look and items of another column (not Step, StepType,
    /// ValueFormat, Hint or OnlyDate), then repaints.
    void Assign(platform::TPersistent *Source) override;

    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { Update(FVisible, Value); }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) { Update(FEnabled, Value); }
    const std::string &Hint() const { return FHint; }
    void SetHint(const std::string &Value) { Update(FHint, Value); }
    /// The width used when the appearance does not size the columns itself.
    int32_t Width() const { return FWidth; }
    void SetWidth(int32_t Value) { Update(FWidth, Value); }
    double RangeFrom() const { return FRangeFrom; }
    void SetRangeFrom(double Value);
    double RangeTo() const { return FRangeTo; }
    void SetRangeTo(double Value);
    platform::TDateTime DateRangeFrom() const { return FDateRangeFrom; }
    void SetDateRangeFrom(platform::TDateTime Value);
    platform::TDateTime DateRangeTo() const { return FDateRangeTo; }
    void SetDateRangeTo(platform::TDateTime Value);
    double Step() const { return FStep; }
    /// Accepts only a new value above 0.
    void SetStep(double Value);
    TAdvSmoothSpinnerStepType StepType() const { return FStepType; }
    void SetStepType(TAdvSmoothSpinnerStepType Value) { Update(FStepType, Value); }
    const std::string &ValueFormat() const { return FValueFormat; }
    void SetValueFormat(const std::string &Value) { Update(FValueFormat, Value); }
    const std::string &DateTimeValueFormat() const { return FDateTimeValueFormat; }
    void SetDateTimeValueFormat(const std::string &Value) { Update(FDateTimeValueFormat, Value); }
    TAdvSmoothSpinnerRangeType RangeType() const { return FRangeType; }
    void SetRangeType(TAdvSmoothSpinnerRangeType Value) { Update(FRangeType, Value); }
    bool OnlyDate() const { return FOnlyDate; }
    void SetOnlyDate(bool Value) { Update(FOnlyDate, Value); }
    TAdvSmoothSpinnerCustomItems *CustomItems() const { return FCustomItems; }
    void SetCustomItems(TAdvSmoothSpinnerCustomItems *Value);
    bool Cyclic() const { return FCyclic; }
    void SetCyclic(bool Value) { Update(FCyclic, Value); }
    platform::TFont *Font() const { return FFont; }
    void SetFont(platform::TFont *Value);
    platform::TAlignment TextAlign() const { return FTextAlign; }
    void SetTextAlign(platform::TAlignment Value) { Update(FTextAlign, Value); }

    /// The selection within the range (the lower bound wins for an empty range).
    double GetSelectedValue() const;
    /// Selects a value inside the range and scrolls there at once, without an event.
    void SetSelectedValue(double Value);
    /// The selected row's distance from the first value, not divided by Step.
    int32_t GetSelectedCustomIndex() const;
    /// Stores the value only: no scrolling, no repaint, no event.
    void SetSelectedCustomIndex(int32_t Value);
    platform::TDateTime GetSelectedDateTime() const { return GetSelectedValue(); }
    /// Stores the value only: no scrolling, no repaint, no event.
    void SetSelectedDateTime(platform::TDateTime Value);

    /// The first value of the range.
    double GetRangeFrom() const;
    /// The last value of the range (-1 for a custom column without items).
    double GetRangeTo() const;
    /// The size of one step in the range's own unit (days for date-times).
    double GetStep() const;
    /// The value `nr` steps after (before, when negative) `StartValue`.
    double IncSteps(double StartValue, int64_t nr) const;
    /// The number of steps between two values.
    int64_t StepsFromTo(double StartValue, double EndValue) const;
    /// The index of the last row; 0 for an empty range.
    int64_t GetRangeCount() const;

    /// Rolls to a value: at once with an event, or by the animation, which reports on arrival.
    void ScrollToValue(double Value, bool Animation, double AnimationSpeed);
    /// Rolls one step on.
    void Next(bool Animation);
    /// Rolls one step back.
    void Previous(bool Animation);

    /// The scroll position shown now, in pixels.
    int64_t CurrentScPos() const { return FCurrentScPos; }
    /// The scroll position the animation moves to.
    int64_t ScPosTo() const { return FScPosTo; }
    /// Whether an animation towards ScPosTo is asked for.
    bool Animating() const { return FAnimate; }
    /// Asks for an animation towards ScPosTo, or gives it up.
    void SetAnimate(bool value);
    /// The place among the visible columns.
    int32_t DrawIndex() const { return FDrawIndex; }

    /// The text of the row of value `value` (item `i` of a custom column); empty when the
    /// format cannot show the value.
    std::string RowText(int64_t i, double value) const;
    /// The column's rectangle in the spinner.
    graphics::TGPRectF GetColumnRect() const;
    /// Paints the column's background and rows into R.
    void Draw(graphics::TGPGraphics &g, const graphics::TGPRectF &R) const;

private:
    friend class TAdvSmoothSpinner;
    friend class TAdvSmoothSpinnerColumnAppearance;

    /// Repaints the spinner.
    void Changed();
    void PartChanged(platform::TObject *) { Changed(); }
    template <class V> void Update(V &field, const V &value) {
        if (Store(field, value))
            Changed();
    }
    // The row height.
    int32_t TS() const;
    // The scroll position of a row; far rows saturate instead of overflowing.
    int64_t RowPos(int64_t rows) const;
    // The nearest row boundary at or above (below) a position.
    int64_t CeilToRow(int64_t position) const;
    int64_t FloorToRow(int64_t position) const;
    // The position clamped to the rows of the range.
    int64_t ClampToRows(int64_t position) const;
    // A value clamped to the range; the lower bound wins when the range is empty.
    double ClampToRange(double value) const;
    // Shows the row of `value` at once.
    void PlaceAt(double value);
    // Takes the value of the row the animation targets.
    void SetAnimatedValue();
    // Raises the spinner's OnSelectedValueChanged for this column.
    void SelectedValueChanged();

    TAdvSmoothSpinner *Fowner;
    bool FVisible = true;
    bool FEnabled = true;
    std::string FHint;
    int32_t FWidth = 20;
    double FRangeFrom = 0;
    double FRangeTo = 20;
    platform::TDateTime FDateRangeFrom;
    platform::TDateTime FDateRangeTo;
    double FStep = 1;
    TAdvSmoothSpinnerStepType FStepType = stNumber;
    std::string FValueFormat = "%g";
    std::string FDateTimeValueFormat = "dd/mm/yy";
    TAdvSmoothSpinnerRangeType FRangeType = rtNumber;
    bool FOnlyDate = false;
    TAdvSmoothSpinnerCustomItems *FCustomItems;
    bool FCyclic = false;
    platform::TFont *FFont;
    platform::TAlignment FTextAlign = platform::taCenter;

    int64_t FCurrentScPos = 0;
    int64_t FScPosTo = 0;
    double FSp = 0;
    bool FAnimate = false;
    bool FAnimating = false;
    bool FMouseDown = false;
    bool FMouseUp = false;
    uint32_t FTimeStart = 0;
    uint32_t FTimeStop = 0;
    int32_t FDragY = 0;
    int32_t FScrollY = 0;
    int32_t FDrawIndex = 0;
    platform::TDateTime FSaveDateRangeFrom;
    platform::TDateTime FSaveDateRangeto;
    double FSelectedValue = 0;
};

/// The columns of one spinner.
class TAdvSmoothSpinnerColumns : public platform::TCollection {
    PLATFORM_CLASS(platform::TCollection)

    explicit TAdvSmoothSpinnerColumns(TAdvSmoothSpinner *AOwner);

    /// The spinner the columns belong to.
    TAdvSmoothSpinner *Spinner() const { return FOwner; }
    TAdvSmoothSpinnerColumn *Add();
    TAdvSmoothSpinnerColumn *Insert(int Index);
    TAdvSmoothSpinnerColumn *Items(int Index) const;

    /// Bound by the spinner; nothing raises it.
    platform::TNotifyEvent OnChange;

protected:
    void Update(platform::TCollectionItem *Item) override;

private:
    TAdvSmoothSpinner *FOwner;
};

} // namespace controls

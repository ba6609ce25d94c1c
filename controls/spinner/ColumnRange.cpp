// A column's range: its bounds and step per range type, stepping through it and counting steps.
#include "controls/spinner/AdvSmoothSpinner.h"
#include "controls/spinner/AdvSmoothSpinnerColumn.h"

#include "platform/rtl/Exceptions.h"

#include <cmath>
#include <cstdlib>

namespace controls {

namespace {

// Step counts beyond this are held here, where doubles still count single steps exactly.
constexpr double kMaxSteps = 9007199254740992.0; // 2^53

// A calendar step, or `value` unchanged where it would leave the calendar.
double CalendarStep(TAdvSmoothSpinnerStepType type, double value, int direction) {
    try {
        return type == stMonth ? platform::IncMonth(value, direction)
                               : platform::IncYear(value, direction);
    } catch (const platform::Exception &) {
        return value;
    }
}

bool IsCalendarStep(TAdvSmoothSpinnerStepType type) {
    return type == stMonth || type == stYear;
}

} // namespace

double TAdvSmoothSpinnerColumn::GetRangeFrom() const {
    switch (FRangeType) {
    case rtNumber:
        return FRangeFrom;
    case rtDateTime:
        return FOnlyDate ? std::trunc(FSaveDateRangeFrom) : FSaveDateRangeFrom;
    case rtCustom:
        break;
    }
    return 0;
}

double TAdvSmoothSpinnerColumn::GetRangeTo() const {
    switch (FRangeType) {
    case rtNumber:
        return FRangeTo;
    case rtDateTime:
        return FOnlyDate ? std::trunc(FSaveDateRangeto) : FSaveDateRangeto;
    case rtCustom:
        break;
    }
    return double(FCustomItems->Count()) - 1;
}

double TAdvSmoothSpinnerColumn::GetStep() const {
    switch (FStepType) {
    case stSecond:
        return FStep / 86400;
    case stMinute:
        return FStep / 1440;
    case stHour:
        return FStep / 24;
    case stMonth:
    case stYear:
        return 1;
    case stNumber:
    case stDay:
        break;
    }
    return FStep;
}

double TAdvSmoothSpinnerColumn::IncSteps(double StartValue, int64_t nr) const {
    if (!IsCalendarStep(FStepType))
        return StartValue + double(nr) * GetStep();
    // One month (year) at a time: the 31st becomes the 28th in February and stays there.
    const int direction = nr < 1 ? -1 : 1;
    double value = StartValue;
    for (int64_t i = 0, n = std::abs(nr); i < n; ++i) {
        const double next = CalendarStep(FStepType, value, direction);
        if (next == value)
            break;
        value = next;
    }
    return value;
}

int64_t TAdvSmoothSpinnerColumn::StepsFromTo(double StartValue, double EndValue) const {
    if (IsCalendarStep(FStepType)) {
        int64_t count = 0;
        for (double value = StartValue; value < EndValue; ++count) {
            const double next = CalendarStep(FStepType, value, 1);
            if (next == value)
                break;
            value = next;
        }
        return count;
    }
    const double steps = std::nearbyint(std::fabs(EndValue - StartValue) / GetStep());
    if (std::isnan(steps))
        return 0;
    return int64_t(std::min(steps, kMaxSteps));
}

int64_t TAdvSmoothSpinnerColumn::GetRangeCount() const {
    // An empty range (a custom column without items) has its first row only.
    const double from = GetRangeFrom();
    const double to = GetRangeTo();
    return to < from ? 0 : StepsFromTo(from, to);
}

int32_t TAdvSmoothSpinnerColumn::TS() const {
    return Fowner->ColumnAppearance()->TextSpacing();
}

int64_t TAdvSmoothSpinnerColumn::RowPos(int64_t rows) const {
    int64_t position;
    if (__builtin_mul_overflow(rows, int64_t(TS()), &position))
        return rows < 0 ? INT64_MIN / 2 : INT64_MAX / 2;
    return position;
}

int64_t TAdvSmoothSpinnerColumn::FloorToRow(int64_t position) const {
    const int64_t ts = TS();
    return position - ((position % ts) + ts) % ts;
}

int64_t TAdvSmoothSpinnerColumn::CeilToRow(int64_t position) const {
    return -FloorToRow(-position);
}

int64_t TAdvSmoothSpinnerColumn::ClampToRows(int64_t position) const {
    return std::max<int64_t>(std::min(position, RowPos(GetRangeCount())), 0);
}

double TAdvSmoothSpinnerColumn::ClampToRange(double value) const {
    return std::max(std::min(value, GetRangeTo()), GetRangeFrom());
}

} // namespace controls

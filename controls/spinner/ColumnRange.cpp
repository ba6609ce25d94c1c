// A column's range: its bounds and step per range type, stepping through it and counting steps.
#include "controls/spinner/AdvSmoothSpinner.h"
#include "controls/spinner/AdvSmoothSpinnerColumn.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace controls {

namespace {

// Step counts beyond this are held here, where doubles still count single steps exactly.
constexpr double kMaxSteps = 9007199254740992.0; // 2^53

// More calendar steps than the calendar (years 1 to 9999) holds.
constexpr int64_t kCalendarMonths = 12 * 10000;
constexpr int64_t kFirstMonth = 12 * 1;        // January of year 1, counted from year 0
constexpr int64_t kLastMonth = 12 * 9999 + 11; // December 9999

// `steps` calendar steps at once, held to the calendar's ends; `value` unchanged outside it.
double CalendarJump(TAdvSmoothSpinnerStepType type, double value, int64_t steps) {
    try {
        int year, month, day;
        platform::DecodeDate(value, year, month, day);
        const int64_t index = int64_t(year) * 12 + month - 1;
        const int64_t unit = type == stMonth ? 1 : 12;
        const int64_t held =
            std::clamp(steps, -((index - kFirstMonth) / unit), (kLastMonth - index) / unit);
        return type == stMonth ? platform::IncMonth(value, int(held))
                               : platform::IncYear(value, int(held));
    } catch (const platform::Exception &) {
        return value;
    }
}

// Whether single steps from here keep the day, so that many of them make one jump: months
// clip no day up to the 28th, years clip only 29 February.
bool KeepsDay(TAdvSmoothSpinnerStepType type, double value) {
    int year, month, day;
    try {
        platform::DecodeDate(value, year, month, day);
    } catch (const platform::Exception &) {
        return false;
    }
    return type == stMonth ? day <= 28 : !(month == 2 && day == 29);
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
    // One month (year) at a time: the 31st becomes the 28th in February and stays there. Once
    // no step can clip the day any more, the rest is one jump; at the calendar's ends the
    // steps stop on its last reachable date.
    const int64_t direction = nr < 1 ? -1 : 1;
    double value = StartValue;
    for (int64_t remaining = std::min(std::abs(nr), kCalendarMonths); remaining > 0; --remaining) {
        if (KeepsDay(FStepType, value))
            return CalendarJump(FStepType, value, direction * remaining);
        const double next = CalendarJump(FStepType, value, direction);
        if (next == value)
            break;
        value = next;
    }
    return value;
}

int64_t TAdvSmoothSpinnerColumn::StepsFromTo(double StartValue, double EndValue) const {
    if (IsCalendarStep(FStepType)) {
        // The one-step increments from StartValue until it is not less than EndValue, found by
        // halving, since the stepped value only grows with the count.
        if (!(StartValue < EndValue))
            return 0;
        const double last = IncSteps(StartValue, kCalendarMonths);
        const bool calendarEnds = last < EndValue;
        int64_t low = 0;
        int64_t high = kCalendarMonths;
        while (low < high) {
            const int64_t middle = low + (high - low) / 2;
            const double value = IncSteps(StartValue, middle);
            if (calendarEnds ? value == last : value >= EndValue)
                high = middle;
            else
                low = middle + 1;
        }
        return low;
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

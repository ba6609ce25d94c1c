// The spinner's enumerations and event types, shared by the control and its columns.
#pragma once

#include "platform/rtl/Method.h"
#include "platform/rtl/TypeInfo.h"

#include <cstdint>
#include <string>

namespace controls {

/// How far one row of a column steps: by Step as a number or as a unit of time.
PLATFORM_ENUM(TAdvSmoothSpinnerStepType, stNumber, stSecond, stMinute, stHour, stDay, stMonth,
              stYear)

/// What a column rolls through: numbers, date-times or its custom items.
PLATFORM_ENUM(TAdvSmoothSpinnerRangeType, rtNumber, rtDateTime, rtCustom)

/// Reports a new selection of a column (its index among all columns).
using TAdvSmoothSpinnerSelectedValueChangedEvent =
    platform::Method<void(platform::TObject *Sender, int32_t Column, int32_t SelectedCustomIndex,
                          double SelectedValue, TAdvSmoothSpinnerRangeType RangeType)>;

/// Tells the owner which column's hint is about to show; the text cannot be changed.
using TAdvSmoothSpinnerColumnHintEvent =
    platform::Method<void(platform::TObject *Sender, int32_t Column, std::string Hint)>;

} // namespace controls

// The gauge's enumerations, event types and the record of one tick of its scale.
#pragma once

#include "platform/rtl/Method.h"
#include "platform/rtl/TypeInfo.h"

#include <string>

namespace controls {

/// The needle's shape; both are painted alike.
PLATFORM_ENUM(TAdvSmoothGaugeNeedleType, ntPointer, ntSelector)
/// How the gauge's text is smoothed.
PLATFORM_ENUM(TAdvSmoothGaugeTextRenderingHint, tAntiAlias, tAntiAliasGridFit, tClearType)
/// Whether the arc line's extent is given in angles or in scale values.
PLATFORM_ENUM(TAdvSmoothGaugeThresholdKind, tkAngle, tkValue)

/// The shown value was set: the new shown value.
using TAdvSmoothGaugeValueChanged = platform::Method<void(platform::TObject *Sender, double value)>;
/// Lets a handler change the value the read-out shows.
using TAdvSmoothGaugeDisplayValue =
    platform::Method<void(platform::TObject *Sender, double &value)>;
/// Lets a handler change the text of a scale number.
using TAdvSmoothGaugeGetValueText =
    platform::Method<void(platform::TObject *Sender, double value, std::string &str)>;

/// What a slot of the tick table holds.
enum TCalibrationValueType { cvNone, cvSmall, cvLarge };

/// One tick of the scale: the line from the outer end (x, y) to the inner end (x1, y1), and for
/// a large tick the anchor (tx, ty) and value rv of its number.
struct TCalibrationValue {
    double x = 0, y = 0;
    double x1 = 0, y1 = 0;
    double tx = 0, ty = 0;
    TCalibrationValueType ValueType = cvNone;
    double rv = 0;
};

} // namespace controls

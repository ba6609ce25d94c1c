// Formatting a date-time value by a picture pattern.
#pragma once

#include "platform/rtl/DateTime.h"

#include <string>
#include <string_view>

namespace platform {

/// The value formatted by a pattern (letters in either case): d dd day, ddd dddd day name,
/// ddddd short date, dddddd long date, m mm month (minutes right after an hour), mmm mmmm month
/// name, yy yyyy year, h hh hour, n nn minute, s ss second, z zz zzz millisecond, t short time,
/// tt long time, c short date and long time, am/pm a/p ampm a 12-hour clock with its marker,
/// 'text' and "text" and other characters literal. A run of one letter is one token.
/// Raises EConvertError outside the calendar.
std::string FormatDateTime(std::string_view format, TDateTime value);

} // namespace platform

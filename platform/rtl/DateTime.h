// Date-time values (days since 30 December 1899, the fraction the time of day) and their
// calendar arithmetic.
#pragma once

#include <cstdint>

namespace platform {

/// Milliseconds in a day: the unit of a date-time's fraction.
inline constexpr double kMillisecondsPerDay = 86400000.0;

/// Days since 30 December 1899; the fraction's size is the time of day.
using TDateTime = double;

/// The date of a year (1 to 9999), month and day; raises EConvertError for an invalid date.
TDateTime EncodeDate(int year, int month, int day);
/// The time of day as a fraction; raises EConvertError for an invalid time.
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);
/// The calendar date of a value rounded to the millisecond; raises EConvertError outside the
/// years 1 to 9999.
void DecodeDate(TDateTime value, int &year, int &month, int &day);
/// The time of day of a value rounded to the millisecond (0:00 when that reaches the next day).
void DecodeTime(TDateTime value, int &hour, int &minute, int &second, int &millisecond);
/// The day of the week of a value rounded to the millisecond, 1 for Sunday to 7 for Saturday.
int DayOfWeek(TDateTime value);

/// The local date and time now.
TDateTime Now();

/// The same day and time `months` months later (or earlier); a day past the end of the target
/// month becomes its last day.
TDateTime IncMonth(TDateTime value, int months = 1);
/// The same day and time `years` years later (or earlier); 29 February becomes 28 February.
TDateTime IncYear(TDateTime value, int years = 1);

} // namespace platform

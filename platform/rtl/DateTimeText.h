// The default text of a date-time value in the user's locale.
#pragma once

#include <string>

namespace platform {

/// The default text of a date-time value (days since 30 December 1899, the fraction being the
/// time of day) in the user's locale: the short date, then the time with seconds unless it is
/// midnight. Raises EConvertError for a value outside the calendar.
std::string DateTimeToStr(double ADateTime);

} // namespace platform

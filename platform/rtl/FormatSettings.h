// The process-wide number separators that number texts are written and read with.
#pragma once

namespace platform {

/// The decimal separator of FloatToStr, StrToFloat, FloatToStrF and FormatFloat: '.' unless set.
char DecimalSeparator();
/// Sets the decimal separator for the whole process (tests of comma locales).
void SetDecimalSeparator(char separator);

/// The thousands separator of FormatFloat and FloatToStrF: ',' unless set.
char ThousandSeparator();
/// Sets the thousands separator for the whole process.
void SetThousandSeparator(char separator);

} // namespace platform

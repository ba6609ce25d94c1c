#include "platform/rtl/DateTimeText.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"

#include <QDate>
#include <QLocale>
#include <QTime>

#include <cmath>

namespace platform {
namespace {

constexpr double kMostDays = 2958466.0; // 1 January 10000

} // namespace

std::string DateTimeToStr(double ADateTime) {
    if (!(std::fabs(ADateTime) < kMostDays))
        throw EConvertError("Invalid argument to date encode");
    // The whole days count from the epoch either way; the time of day is the fraction's size.
    const double days = std::trunc(ADateTime);
    const double fraction = std::fabs(ADateTime - days);
    const int milliseconds =
        std::min(int(std::nearbyint(fraction * kMillisecondsPerDay)), int(kMillisecondsPerDay) - 1);
    const QLocale locale = QLocale::system();
    QString text = locale.toString(QDate(1899, 12, 30).addDays(qint64(days)), QLocale::ShortFormat);
    if (milliseconds != 0) {
        QString timeFormat = locale.timeFormat(QLocale::LongFormat);
        timeFormat.remove(QLatin1Char('t')); // the long format ends with the time zone
        text += QLatin1Char(' ') + locale.toString(QTime::fromMSecsSinceStartOfDay(milliseconds),
                                                   timeFormat.trimmed());
    }
    return text.toStdString();
}

} // namespace platform

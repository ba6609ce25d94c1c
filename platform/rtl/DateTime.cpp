#include "platform/rtl/DateTime.h"

#include "platform/rtl/Exceptions.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>

namespace platform {
namespace {

// Day numbers of 1 January 0001 and 31 December 9999.
constexpr double kFirstDay = -693593.0;
constexpr double kLastDay = 2958465.0;
// Day 0 (30 December 1899) counted from 1 March of year 0, as the civil algorithm counts.
constexpr int64_t kEpochFromYearZero = 693899;

bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Whole days from the epoch, in the proleptic Gregorian calendar.
int64_t DayNumber(int year, int month, int day) {
    const int64_t y = year - (month <= 2 ? 1 : 0);
    const int64_t era = y / 400;
    const int64_t yearOfEra = y - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - kEpochFromYearZero;
}

[[noreturn]] void InvalidDate() {
    throw EConvertError("Invalid argument to date encode");
}

// A value rounded to whole milliseconds, then split into days from the epoch (counted towards
// zero) and the milliseconds into the day: a value short of midnight by a rounding error is the
// next day at 00:00. Values beyond the calendar count as 0.
struct TimeStamp {
    int64_t days;
    int64_t milliseconds;
};

TimeStamp ToTimeStamp(TDateTime value) {
    const int64_t total =
        std::fabs(value) <= kLastDay + 1 ? std::llround(value * kMillisecondsPerDay) : 0;
    const int64_t perDay = int64_t(kMillisecondsPerDay);
    return {total / perDay, std::abs(total % perDay)};
}

} // namespace

TDateTime EncodeDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month))
        InvalidDate();
    return double(DayNumber(year, month, day));
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        millisecond < 0 || millisecond > 999)
        throw EConvertError("Invalid argument to time encode");
    return (((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + millisecond) / kMillisecondsPerDay;
}

void DecodeDate(TDateTime value, int &year, int &month, int &day) {
    if (!(std::fabs(value) <= kLastDay + 1))
        InvalidDate();
    const int64_t days = ToTimeStamp(value).days;
    if (days < kFirstDay || days > kLastDay)
        InvalidDate();
    const int64_t z = days + kEpochFromYearZero;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t dayOfEra = z - era * 146097;
    const int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    day = int(dayOfYear - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = int(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

void DecodeTime(TDateTime value, int &hour, int &minute, int &second, int &millisecond) {
    int64_t ms = ToTimeStamp(value).milliseconds;
    millisecond = int(ms % 1000);
    ms /= 1000;
    second = int(ms % 60);
    ms /= 60;
    minute = int(ms % 60);
    hour = int(ms / 60);
}

int DayOfWeek(TDateTime value) {
    // Day 0 was a Saturday.
    const int64_t day = ToTimeStamp(value).days;
    return int(((day % 7) + 7 + 6) % 7) + 1;
}

TDateTime Now() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const int ms =
        int(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
            1000);
    return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           EncodeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59), ms);
}

TDateTime IncMonth(TDateTime value, int months) {
    int year, month, day;
    DecodeDate(value, year, month, day);
    const int64_t index = int64_t(year) * 12 + (month - 1) + months;
    if (index < 12 || index >= 10000 * 12)
        InvalidDate();
    year = int(index / 12);
    month = int(index % 12) + 1;
    const double date = EncodeDate(year, month, std::min(day, DaysInMonth(year, month)));
    // The time of day keeps its size; before the epoch the fraction counts backwards.
    const double time = std::fabs(value - std::trunc(value));
    return date >= 0 ? date + time : date - time;
}

TDateTime IncYear(TDateTime value, int years) {
    return IncMonth(value, int(std::clamp<int64_t>(int64_t(years) * 12, INT32_MIN, INT32_MAX)));
}

} // namespace platform

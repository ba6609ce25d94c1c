#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatDateTime.h"

#include <cmath>
#include <ctime>
#include <gtest/gtest.h>

using namespace platform;

namespace {

struct YMD {
    int year, month, day;
    bool operator==(const YMD &) const = default;
};

YMD Decoded(TDateTime value) {
    YMD d{};
    DecodeDate(value, d.year, d.month, d.day);
    return d;
}

} // namespace

TEST(DateTime, EncodeAndDecodeAcrossTheCalendar) {
    EXPECT_EQ(0, EncodeDate(1899, 12, 30));
    EXPECT_EQ(2, EncodeDate(1900, 1, 1));
    EXPECT_EQ(-693593, EncodeDate(1, 1, 1));
    EXPECT_EQ(2958465, EncodeDate(9999, 12, 31));
    EXPECT_EQ(45658, EncodeDate(2025, 1, 1));
    for (const YMD d : {YMD{1, 1, 1}, YMD{1600, 2, 29}, YMD{1899, 12, 29}, YMD{2000, 2, 29},
                        YMD{2024, 12, 31}, YMD{9999, 12, 31}}) {
        // Before the epoch the time of day counts backwards from the day.
        const TDateTime date = EncodeDate(d.year, d.month, d.day);
        EXPECT_EQ(d, Decoded(date < 0 ? date - 0.75 : date + 0.75));
    }
    EXPECT_EQ((YMD{1899, 12, 29}), Decoded(-1.25));
    for (const YMD bad : {YMD{2023, 2, 29}, YMD{1900, 2, 29}, YMD{0, 1, 1}, YMD{10000, 1, 1},
                          YMD{2024, 13, 1}, YMD{2024, 4, 31}})
        EXPECT_THROW(EncodeDate(bad.year, bad.month, bad.day), EConvertError);
    int y, m, d;
    EXPECT_THROW(DecodeDate(NAN, y, m, d), EConvertError);
    EXPECT_THROW(DecodeDate(3e6, y, m, d), EConvertError);
}

TEST(DateTime, DecodingRoundsToTheMillisecondFirst) {
    constexpr double ms = 1 / kMillisecondsPerDay;
    const TDateTime march1 = EncodeDate(2024, 3, 1); // a Friday
    const struct {
        TDateTime value;
        YMD date;
        int hour, minute, second, millisecond, dayOfWeek;
    } cases[] = {
        {march1 - 0.4 * ms, {2024, 3, 1}, 0, 0, 0, 0, 6}, // a rounding error short of midnight
        {march1 - 0.6 * ms, {2024, 2, 29}, 23, 59, 59, 999, 5},
        {march1 + 0.5 - 0.4 * ms, {2024, 3, 1}, 12, 0, 0, 0, 6},
        {-1 + 0.4 * ms, {1899, 12, 29}, 0, 0, 0, 0, 6}, // before the epoch too
        {-1.25, {1899, 12, 29}, 6, 0, 0, 0, 6},
    };
    for (const auto &c : cases) {
        int hour, minute, second, millisecond;
        DecodeTime(c.value, hour, minute, second, millisecond);
        EXPECT_EQ(c.date, Decoded(c.value)) << c.value;
        EXPECT_EQ(c.hour, hour) << c.value;
        EXPECT_EQ(c.minute, minute) << c.value;
        EXPECT_EQ(c.second, second) << c.value;
        EXPECT_EQ(c.millisecond, millisecond) << c.value;
        EXPECT_EQ(c.dayOfWeek, DayOfWeek(c.value)) << c.value;
    }
}

TEST(DateTime, IncMonthClampsToTheMonthEnd) {
    const struct {
        YMD from;
        int months;
        YMD to;
    } cases[] = {
        {{2024, 1, 31}, 1, {2024, 2, 29}},    {{2023, 1, 31}, 1, {2023, 2, 28}},
        {{2024, 3, 31}, -1, {2024, 2, 29}},   {{2024, 12, 15}, 1, {2025, 1, 15}},
        {{2024, 1, 15}, -13, {2022, 12, 15}}, {{2024, 5, 31}, 0, {2024, 5, 31}},
    };
    for (const auto &c : cases) {
        const TDateTime from = EncodeDate(c.from.year, c.from.month, c.from.day) + 0.5;
        const TDateTime to = IncMonth(from, c.months);
        EXPECT_EQ(c.to, Decoded(to)) << c.months;
        EXPECT_DOUBLE_EQ(0.5, to - std::trunc(to)); // the time of day stays
    }
    EXPECT_EQ((YMD{2025, 2, 28}), Decoded(IncYear(EncodeDate(2024, 2, 29))));
    EXPECT_EQ((YMD{2028, 2, 29}), Decoded(IncYear(EncodeDate(2024, 2, 29), 4)));
    EXPECT_THROW(IncYear(EncodeDate(9999, 1, 1)), EConvertError);
    EXPECT_THROW(IncMonth(EncodeDate(2024, 1, 1), INT32_MIN), EConvertError);
}

TEST(DateTime, NowIsTheLocalClock) {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    const TDateTime now = Now();
    EXPECT_NEAR(EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
                    EncodeTime(local.tm_hour, local.tm_min, local.tm_sec, 0),
                now, 5.0 / 86400);
}

TEST(FormatDateTime, PatternTable) {
    // Tuesday 5 March 2024, 14:07:09.045
    const TDateTime t = EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 45);
    const struct {
        const char *format, *expected;
    } cases[] = {
        {"d/m/yy", "5/3/24"},
        {"dd.mm.yyyy", "05.03.2024"},
        {"ddd dddd", "Tue Tuesday"},
        {"mmm mmmm", "Mar March"},
        {"hh:mm:ss.zzz", "14:07:09.045"},
        {"h:n:s z", "14:7:9 45"},
        // The clock marker takes the pattern's case; only "ampm" has fixed texts.
        {"h:nn am/pm", "2:07 pm"},
        {"h:nn AM/PM", "2:07 PM"},
        {"h Am/Pm", "2 Pm"},
        {"hh a/p", "02 p"},
        {"hh A/P", "02 P"},
        {"h ampm", "2 PM"},
        {"'at' hh \"h\"", "at 14 h"},
        {"ddddd", "05/03/2024"},
        {"dddddd", "Tuesday, 5 March 2024"},
        {"t|tt", "14:07|14:07:09"},
        {"c", "05/03/2024 14:07:09"},
        {"YYYY-MM-DD", "2024-03-05"},
        // Any non-letter between an hour and "m" keeps it the minute.
        {"hh.mm|hh 'h' mm|h x m", "14.07|14 h 07|14 x 3"},
        // A run of one letter is one token, however long.
        {"hhh:nnn:sss zz|yyyyy|ddddddd", "14:07:09 45|2024|Tuesday, 5 March 2024"},
        // The 12-hour clock: a marker ahead before any other 'a' or 'h', or one already written.
        {"ampm hh", "PM 02"},
        {"hh 'a' am/pm", "02 a pm"},
        {"hh a am/pm", "14 a pm"},
        {"hh hh am/pm", "14 02 pm"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.expected, FormatDateTime(c.format, t)) << c.format;
    EXPECT_EQ("05/03/2024", FormatDateTime("c", EncodeDate(2024, 3, 5)));
    EXPECT_EQ("12 AM", FormatDateTime("h ampm", EncodeDate(2024, 3, 5)));
    EXPECT_EQ("12 am", FormatDateTime("h am/pm", EncodeDate(2024, 3, 5)));
    EXPECT_EQ("12 a", FormatDateTime("h a/p", EncodeDate(2024, 3, 5)));
    EXPECT_THROW(FormatDateTime("c", 1e7), EConvertError);
}

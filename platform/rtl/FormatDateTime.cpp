#include "platform/rtl/FormatDateTime.h"

#include "platform/rtl/Exceptions.h"

#include <array>
#include <cctype>

namespace platform {
namespace {

// Fixed English texts and forms, like the fixed number separators: the locale changes nothing.
constexpr std::array<const char *, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<const char *, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};
constexpr std::string_view kShortDate = "dd/mm/yyyy";
constexpr std::string_view kLongDate = "dddd, d mmmm yyyy";
constexpr std::string_view kShortTime = "hh:nn";
constexpr std::string_view kLongTime = "hh:nn:ss";

struct Parts {
    int year, month, day, hour, minute, second, millisecond, weekDay;
    bool twelveHour;
};

std::string Padded(int value, size_t width) {
    std::string text = std::to_string(value);
    return text.size() < width ? std::string(width - text.size(), '0') + text : text;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(uint8_t(text[i])) != prefix[i])
            return false;
    return true;
}

// The length of the run of the letter at text[i], in either case.
size_t RunLength(std::string_view text, size_t i) {
    size_t n = 1;
    while (i + n < text.size() &&
           std::tolower(uint8_t(text[i + n])) == std::tolower(uint8_t(text[i])))
        ++n;
    return n;
}

bool HasClockMarker(std::string_view format) {
    for (size_t i = 0; i < format.size(); ++i)
        if (StartsWithNoCase(format.substr(i), "am/pm") ||
            StartsWithNoCase(format.substr(i), "a/p") || StartsWithNoCase(format.substr(i), "ampm"))
            return true;
    return false;
}

void Append(std::string &out, std::string_view format, const Parts &p, int depth);

// Appends one token at format[i]; returns its length.
size_t AppendToken(std::string &out, std::string_view format, size_t i, const Parts &p,
                   bool &afterHour, int depth) {
    const char c = char(std::tolower(uint8_t(format[i])));
    const std::string_view rest = format.substr(i);
    const size_t run = RunLength(format, i);
    const int hour12 = p.hour % 12 == 0 ? 12 : p.hour % 12;
    const bool pm = p.hour >= 12;
    const bool wasAfterHour = afterHour;
    afterHour = false;
    if (format[i] == '"' || format[i] == '\'') {
        const size_t end = std::min(format.find(format[i], i + 1), format.size());
        out.append(format.substr(i + 1, end - i - 1));
        return end - i + 1;
    }
    // "am/pm" and "a/p" write the half of the marker that applies, in the case the pattern
    // spells it; only "ampm" writes the locale's fixed texts.
    if (StartsWithNoCase(rest, "am/pm")) {
        out += rest.substr(pm ? 3 : 0, 2);
        return 5;
    }
    if (StartsWithNoCase(rest, "ampm")) {
        out += pm ? "PM" : "AM";
        return 4;
    }
    if (StartsWithNoCase(rest, "a/p")) {
        out += rest[pm ? 2 : 0];
        return 3;
    }
    switch (c) {
    case 'd':
        if (run >= 6)
            Append(out, kLongDate, p, depth);
        else if (run == 5)
            Append(out, kShortDate, p, depth);
        else if (run >= 3)
            out += std::string(kDayNames[size_t(p.weekDay - 1)]).substr(0, run == 3 ? 3 : 64);
        else
            out += Padded(p.day, run);
        return std::min<size_t>(run, 6);
    case 'm':
        if (wasAfterHour && run <= 2)
            out += Padded(p.minute, run);
        else if (run >= 3)
            out += std::string(kMonthNames[size_t(p.month - 1)]).substr(0, run == 3 ? 3 : 64);
        else
            out += Padded(p.month, run);
        return std::min<size_t>(run, 4);
    case 'y':
        out += run <= 2 ? Padded(p.year % 100, 2) : Padded(p.year, 4);
        return std::min<size_t>(run, 4);
    case 'h':
        out += Padded(p.twelveHour ? hour12 : p.hour, std::min<size_t>(run, 2));
        afterHour = true;
        return std::min<size_t>(run, 2);
    case 'n':
        out += Padded(p.minute, std::min<size_t>(run, 2));
        return std::min<size_t>(run, 2);
    case 's':
        out += Padded(p.second, std::min<size_t>(run, 2));
        return std::min<size_t>(run, 2);
    case 'z':
        out += Padded(p.millisecond, run >= 3 ? 3 : 1);
        return std::min<size_t>(run, 3);
    case 't':
        Append(out, run >= 2 ? kLongTime : kShortTime, p, depth);
        return std::min<size_t>(run, 2);
    case 'c':
        Append(out, kShortDate, p, depth);
        if (p.hour || p.minute || p.second || p.millisecond) {
            out += ' ';
            Append(out, kLongTime, p, depth);
        }
        return 1;
    default:
        out += format[i];
        afterHour = wasAfterHour && (format[i] == ' ' || format[i] == ':');
        return 1;
    }
}

void Append(std::string &out, std::string_view format, const Parts &p, int depth) {
    if (depth > 2)
        return;
    bool afterHour = false;
    for (size_t i = 0; i < format.size();)
        i += AppendToken(out, format, i, p, afterHour, depth + 1);
}

} // namespace

std::string FormatDateTime(std::string_view format, TDateTime value) {
    Parts p{};
    DecodeDate(value, p.year, p.month, p.day);
    DecodeTime(value, p.hour, p.minute, p.second, p.millisecond);
    p.weekDay = DayOfWeek(value);
    p.twelveHour = HasClockMarker(format);
    std::string out;
    Append(out, format.empty() ? std::string_view("c") : format, p, 0);
    return out;
}

} // namespace platform

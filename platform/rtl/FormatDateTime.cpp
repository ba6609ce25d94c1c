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

// The clock marker at text[0], if any: its length, or 0.
size_t MarkerLength(std::string_view text) {
    for (std::string_view marker : {"am/pm", "a/p", "ampm"})
        if (StartsWithNoCase(text, marker))
            return marker.size();
    return 0;
}

// Whether an hour is on the 12-hour clock: the pattern after it reaches an am/pm marker before
// any other 'a' or 'h' outside quotes. A marker earlier in the pattern counts as well.
bool MarkerFollows(std::string_view rest) {
    bool quoted = false;
    for (size_t i = 0; i < rest.size(); ++i) {
        const char c = char(std::tolower(uint8_t(rest[i])));
        if (c == '\'' || c == '"')
            quoted = !quoted;
        else if (c == 'h')
            return false;
        else if (c == 'a' && !quoted)
            return MarkerLength(rest.substr(i)) > 0;
    }
    return false;
}

// What the letters before a token set: whether the last letter was an hour (so m means the
// minute) and whether a clock marker has been written.
struct State {
    bool afterHour = false;
    bool twelveHour = false;
};

void Append(std::string &out, std::string_view format, const Parts &p, int depth);

// Appends one token at format[i]; returns its length. A run of one letter is one token.
size_t AppendToken(std::string &out, std::string_view format, size_t i, const Parts &p,
                   State &state, int depth) {
    const char c = char(std::tolower(uint8_t(format[i])));
    const std::string_view rest = format.substr(i);
    const size_t run = RunLength(format, i);
    const size_t count = std::min<size_t>(run, 2);
    const bool pm = p.hour >= 12;
    if (format[i] == '"' || format[i] == '\'') {
        const size_t end = std::min(format.find(format[i], i + 1), format.size());
        out.append(format.substr(i + 1, end - i - 1));
        return std::min(end + 1, format.size()) - i;
    }
    if (c == 'a') {
        // "am/pm" and "a/p" write the half of the marker that applies, in the case the pattern
        // spells it; only "ampm" writes the locale's fixed texts.
        const size_t marker = MarkerLength(rest);
        if (marker == 0) {
            out += format[i];
            return 1;
        }
        state.twelveHour = true;
        if (marker == 4)
            out += pm ? "PM" : "AM";
        else
            out += rest.substr(pm ? marker / 2 + 1 : 0, marker / 2);
        return marker;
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
        return run;
    case 'm':
        if (state.afterHour)
            out += Padded(p.minute, count);
        else if (run >= 3)
            out += std::string(kMonthNames[size_t(p.month - 1)]).substr(0, run == 3 ? 3 : 64);
        else
            out += Padded(p.month, run);
        return run;
    case 'y':
        out += run <= 2 ? Padded(p.year % 100, 2) : Padded(p.year, 4);
        return run;
    case 'h': {
        const bool twelve = state.twelveHour || MarkerFollows(format.substr(i + run));
        const int hour12 = p.hour % 12 == 0 ? 12 : p.hour % 12;
        out += Padded(twelve ? hour12 : p.hour, count);
        return run;
    }
    case 'n':
        out += Padded(p.minute, count);
        return run;
    case 's':
        out += Padded(p.second, count);
        return run;
    case 'z':
        out += Padded(p.millisecond, std::min<size_t>(run, 3));
        return run;
    case 't':
        Append(out, run >= 2 ? kLongTime : kShortTime, p, depth);
        return run;
    case 'c':
        Append(out, kShortDate, p, depth);
        if (p.hour || p.minute || p.second || p.millisecond) {
            out += ' ';
            Append(out, kLongTime, p, depth);
        }
        return run;
    default:
        out += format[i];
        return 1;
    }
}

void Append(std::string &out, std::string_view format, const Parts &p, int depth) {
    if (depth > 2)
        return;
    State state;
    for (size_t i = 0; i < format.size();) {
        const char c = char(std::tolower(uint8_t(format[i])));
        i += AppendToken(out, format, i, p, state, depth + 1);
        // Only letters move the state on: "hh:mm", "hh.mm" and "hh 'h' mm" show minutes.
        if (c >= 'a' && c <= 'z')
            state.afterHour = c == 'h';
    }
}

} // namespace

std::string FormatDateTime(std::string_view format, TDateTime value) {
    Parts p{};
    DecodeDate(value, p.year, p.month, p.day);
    DecodeTime(value, p.hour, p.minute, p.second, p.millisecond);
    p.weekDay = DayOfWeek(value);
    std::string out;
    Append(out, format.empty() ? std::string_view("c") : format, p, 0);
    return out;
}

} // namespace platform

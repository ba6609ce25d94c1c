#include "platform/rtl/Format.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/NumberText.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <utility>

using namespace platform;

TEST(Format, PrintsAsTheOriginalPlatform) {
    struct Case {
        std::string expected, actual;
    };
    const Case cases[] = {
        {"Can't open audio device. - 4294967295 - FFFFFFFF",
         Format("%s - %u - %x", {"Can't open audio device.", -1, -1})},
        {"2 - 2 - 1F", Format("%d - %u - %x", {2, 2u, 31})},
        {"4294967295", Format("%u", {0xFFFFFFFFu})},
        {"-5|   -5|-5   |005", Format("%d|%5d|%-5d|%.3d", {-5, -5, -5, 5})},
        {"-9223372036854775808", Format("%d", {std::numeric_limits<int64_t>::min()})},
        {"100000000", Format("%x", {int64_t(1) << 32})},
        {"50 db|1.50|3.14159|0.67", Format("%g db|%f|%.5f|%.2f", {50.0, 1.5, M_PI, 2.0 / 3})},
        {"0.5|1E20|1.5E-7|0.0001|1.23456789012346E17",
         Format("%g|%g|%g|%g|%g", {0.5, 1e20, 1.5e-7, 0.0001, 123456789012345678.0})},
        {"1.00000000000000E+003", Format("%e", {1000.0})},
        {"100% ab  |  x", Format("100%% %-4.2s|%3s", {"abc", "x"})},
        {"NAN INF -INF 0.00", Format("%g %f %g %f", {NAN, INFINITY, -INFINITY, -0.001})},
        // An index picks the argument; the ones after it follow on.
        {"b a b|c", Format("%1:s %0:s %s|%2:s", {"a", "b", "c"})},
        {"b   |a", Format("%1:-4s|%0:s", {"a", "b"})},
        // '*' takes width, precision and index from the arguments.
        {"  3.14|007|x  |x", Format("%*.*f|%.*d|%-*s|%*:s", {6, 2, 3.14159, 3, 7, 3, "x", 6})},
        {"1,234,567.89|-1,234.5|999.00|0",
         Format("%n|%.1n|%n|%.0n", {1234567.891, -1234.5, 999.0, 0.4})},
        {"$1,234.50|($0.50)|$7", Format("%m|%m|%.0m", {1234.5, -0.5, 7.0})},
        {"0000000000000000|00000000000000FF", Format("%p|%p", {nullptr, (const void *)0xFF})},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.expected, c.actual);
}

TEST(Format, RejectsBadFormatsAndArguments) {
    const std::pair<const char *, std::string> texts[] = {
        {"%s %s", "No argument for format '%s %s'"},
        {"%3:s", "No argument for format '%3:s'"},
        {"%d", "Format '%d' invalid or incompatible with argument"},
        {"%*d", "Format '%*d' invalid or incompatible with argument"},
        {"%p", "Format '%p' invalid or incompatible with argument"},
    };
    for (const auto &[format, text] : texts) {
        try {
            Format(format, {"x"});
            ADD_FAILURE() << format;
        } catch (const EConvertError &e) {
            EXPECT_EQ(text, e.Message());
        }
    }
    EXPECT_THROW(Format("%d", {"text"}), EConvertError);
    EXPECT_THROW(Format("%s", {1}), EConvertError);
    EXPECT_THROW(Format("%f", {1}), EConvertError);
    EXPECT_THROW(Format("%d %d", {1}), EConvertError);
    EXPECT_THROW(Format("%z", {1}), EConvertError);
    EXPECT_THROW(Format("%", {1}), EConvertError);
}

TEST(NumberText, FloatTextUsesAPointAndFifteenDigits) {
    EXPECT_EQ("528", FloatToStr(528.0));
    EXPECT_EQ("0.1", FloatToStr(0.1));
    EXPECT_EQ("-2.5", FloatToStr(-2.5));
    EXPECT_EQ("0", FloatToStr(-0.0));
    EXPECT_EQ("0.333333333333333", FloatToStr(1.0 / 3));
    EXPECT_EQ("1E15", FloatToStr(1e15));
    EXPECT_EQ("123456789012345", FloatToStr(123456789012345.0));
    EXPECT_EQ("42", IntToStr(42));
    EXPECT_EQ("-9223372036854775808", IntToStr(std::numeric_limits<int64_t>::min()));
}

TEST(NumberText, StrToFloatAcceptsDecimalTextOnly) {
    const std::pair<const char *, double> valid[] = {
        {"528.00", 528.0}, {" -1.5e3 ", -1500.0}, {"+.5", 0.5}, {"5.", 5.0}, {"1E-400", 0.0}};
    for (const auto &[text, value] : valid)
        EXPECT_EQ(value, StrToFloat(text)) << text;
    for (const char *text : {"", " ", "1,5", "abc", "1e", "--1", "1.5x", "inf", "nan", "0x10",
                             "1e999", ".", "\t1.5", "1.5\n"}) {
        EXPECT_FALSE(TryStrToFloat(text)) << text;
        EXPECT_THROW(StrToFloat(text), EConvertError) << text;
    }
}

// The message quotes the entry; a long one shortened to its first 40 characters, so a pasted
// page of text makes a message of a line or two.
TEST(NumberText, StrToFloatQuotesALongEntryShortened) {
    std::string page;
    while (page.size() < 1000000)
        page += "junk 123 ";
    const std::string forty = page.substr(0, 40);
    const std::pair<std::string, std::string> cases[] = {
        {"1,5", "'1,5' is not a valid floating point value"},
        {forty, "'" + forty + "' is not a valid floating point value"},
        {forty + "x", "'" + forty + "\u2026' is not a valid floating point value"},
        {page, "'" + forty + "\u2026' is not a valid floating point value"},
    };
    for (const auto &[entry, message] : cases) {
        try {
            StrToFloat(entry);
            ADD_FAILURE() << entry << " was taken";
        } catch (const EConvertError &e) {
            EXPECT_EQ(message, e.Message());
        }
    }
}

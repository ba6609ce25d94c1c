#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/NumberText.h"

#include <cmath>
#include <gtest/gtest.h>
#include <tuple>

using namespace platform;

namespace {

// Sets the process's separators for one test and puts the defaults back.
class SeparatorScope {
public:
    SeparatorScope(char decimal, char thousands) {
        SetDecimalSeparator(decimal);
        SetThousandSeparator(thousands);
    }
    ~SeparatorScope() {
        SetDecimalSeparator('.');
        SetThousandSeparator(',');
    }
};

struct Case {
    const char *format;
    double value;
    const char *expected;
};

} // namespace

TEST(FormatFloat, PatternTable) {
    const Case cases[] = {
        {"000.00", 50, "050.00"},
        {"000", 50, "050"},
        {"000", 49.5, "050"},
        {"0.00", 2.675, "2.68"}, // rounds the decimal value half away from zero
        // Section and sign come from the value before rounding; the zero section is for zero.
        {"0.00", -0.001, "-0.00"},
        {"0.00", -0.00001234, "-0.00"},
        {"#,##0.00;(#,##0.00);zero", -0.00001234, "(0.00)"},
        {"#,##0.00;(#,##0.00);zero", 0.00001234, "0.00"},
        {"#,##0.00;(#,##0.00);zero", 0, "zero"},
        {"#,##0.00;(#,##0.00);zero", -0.0, "zero"},
        {"#.##", 0, ""},
        {"0.##", 5, "5"},
        {"0.0#", 5.1, "5.1"},
        {"0.0#", 5.126, "5.13"},
        {".00", 0.5, ".50"},
        {"#,##0.00", 1234567.891, "1,234,567.89"},
        {"#,##0", -1234, "-1,234"},
        {"0", 123456, "123456"},
        {"#0#", 5, "05"},
        {"00-00", 1234, "12-34"},
        {"0.00E+00", 1234.5, "1.23E+03"},
        {"0.00E-00", 0.000123, "1.23E-04"},
        {"0.0E-0", 1500, "1.5E3"},
        {"00.0e+0", 12345, "12.3e+3"},
        {"0.0E+00", 0, "0.0E+00"},
        {"#.###E-0", 0, "0E0"},
        {"#.###E-0", 0.5, "5E-1"},
        {"#.###E-0", -1234, "-1.234E3"},
        {"0.0 'dB'", -3.25, "-3.3 dB"},
        {"\"#\"0", 7, "#7"},
        {"0 Hz", 528, "528 Hz"},
        {"0.0;(0.0)", -2.5, "(2.5)"},
        {"0.0;(0.0)", 2.5, "2.5"},
        {"0.0;(0.0);'zero'", 0.01, "0.0"},
        {"0.0;;'zero'", -2.5, "-2.5"},
        {"0.0;'n;';", -1, "n;"},
        {"0;(0);'zero';more", 0, "zero"},
        {"", 0.5, "0.5"},
        {"0.00", NAN, "NAN"},
        {"0.00", -INFINITY, "-INF"},
        {"0", 1e20, "100000000000000000000"},
        {"0.000", 999.9996, "1000.000"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.expected, FormatFloat(c.format, c.value)) << c.format << " " << c.value;
}

TEST(FormatFloat, CommaLocaleSeparators) {
    SeparatorScope scope(',', '.');
    EXPECT_EQ("1.234,50", FormatFloat("#,##0.00", 1234.5));
    EXPECT_EQ("050,00", FormatFloat("000.00", 50));
    EXPECT_EQ("1,5", FloatToStr(1.5));
    EXPECT_EQ(1.5, StrToFloat("1,5"));
    EXPECT_THROW(StrToFloat("1.5"), EConvertError);
    EXPECT_EQ("1.234,57", FloatToStrF(1234.567, TFloatFormat::ffNumber, 15, 2));
}

TEST(FloatToStrF, Forms) {
    EXPECT_EQ("1234.57", FloatToStrF(1234.567, TFloatFormat::ffFixed, 15, 2));
    EXPECT_EQ("1,234.6", FloatToStrF(1234.567, TFloatFormat::ffNumber, 15, 1));
    EXPECT_EQ("1.235E+03", FloatToStrF(1234.5, TFloatFormat::ffExponent, 4, 2));
    EXPECT_EQ("-1.0E+0", FloatToStrF(-1, TFloatFormat::ffExponent, 2, 0));
    EXPECT_EQ("1234.6", FloatToStrF(1234.567, TFloatFormat::ffGeneral, 5, 0));
    // The general form's digits are the least exponent digits (0 to 4) of its scientific form.
    const std::tuple<double, int, int, const char *> general[] = {
        {1e20, 15, 3, "1E020"}, {1.5e-7, 5, 2, "1.5E-07"}, {1234, 2, 9, "1.2E0003"},
        {1234, 4, 4, "1234"},   {0.00001, 15, 0, "1E-5"},  {0.0001, 15, 2, "0.0001"},
    };
    for (const auto &[value, precision, digits, text] : general)
        EXPECT_EQ(text, FloatToStrF(value, TFloatFormat::ffGeneral, precision, digits)) << value;
    // More integer digits than the precision: the exponent form.
    EXPECT_EQ("1.23E+05", FloatToStrF(123456, TFloatFormat::ffFixed, 3, 2));
}

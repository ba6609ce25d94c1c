// Values of stored forms keep their kinds and every digit through both conversions. The binary
// fixtures are written byte by byte from the format's documented encodings: little-endian
// integers, the 10-byte extended float (64-bit mantissa, 15-bit biased exponent), IEEE singles
// and doubles, currency as a 64-bit count of ten-thousandths, strings as one-byte characters,
// UTF-16 units or UTF-8 bytes after their lengths.
#include "tests/platform/rtl/Fixtures.h"

#include "platform/rtl/BinaryForm.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormText.h"
#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"
#include "tests/support/RandomData.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <limits>
#include <random>

using namespace rtltest;
using namespace std::string_literals;

namespace {

// The bytes of a one-property form of class TWidget holding `value`.
std::string OneValue(const std::string &value, const std::string &name = "P") {
    return "TPF0\x07TWidget\x00"s + char(name.size()) + name + value + "\x00\x00"s;
}

std::string OneValueText(const std::string &value, const std::string &name = "P") {
    return "object TWidget\n  " + name + " = " + value + "\nend\n";
}

class StoredValues : public testing::Test {
protected:
    void SetUp() override { RegisterFixtureClasses(); }
};

// Each binary value, its text as the class library writes it, and back to the same bytes.
TEST_F(StoredValues, BinaryToTextToBinaryKeepsEveryByte) {
    const struct {
        std::string bytes;
        const char *text;
    } cases[] = {
        {"\x05\xDD\xA5\xAA\xAA\xAA\xAA\xAA\xAA\xFD\x3F"s, "0.333333333333333300"},
        {"\x05\x62\x44\x37\xDD\x9A\x1F\xC8\xAF\x0E\x40"s, "45000.123456789010000000"},
        {"\x05\xA7\x4E\xCE\xFF\xFF\xFF\xEB\xB0\x0E\x40"s, "45291.999999988430000000"},
        {"\x05\x00\x00\x00\x00\x00\x00\x00\xA0\x00\xC0"s, "-2.500000000000000000"},
        {"\x05\xCD\xCC\xCC\xCC\xCC\xCC\xCC\xCC\xFB\x3F"s, "0.100000000000000000"},
        {"\x05\xEB\x1A\x11\x92\x64\x08\xE5\xBC\xBC\x3F"s, "1.000000000000000E-0020"}, // not 0
        {"\x05\xEB\x1A\x11\x92\x64\x08\xE5\xBC\xBC\xBF"s, "-1.000000000000000E-0020"},
        {"\x05\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00"s, "3.645199531882475E-4951"},
        // Where 16 digits store another value: the fewest that store this one, in the exponent
        // form where 18 decimals are too few.
        {"\x05\x5D\x9F\x99\x99\x99\x99\x99\x99\xFD\x3F"s, "0.300000000000000040"},
        {"\x05\xDF\x58\xF3\xDF\x0C\x84\xEB\xB1\xCD\x3F"s, "1.2345678901234568E-0015"},
        {"\x05\x3C\x09\xF0\x48\xDE\xB7\x16\xB1\xC2\x3F"s, "6.000000000000000E-0019"},
        {"\x05\xAC\xF7\xFF\xFF\xFF\xFF\xFF\xFF\xFE\x43"s, "1.7976931348623157E+0308"},
        {"\x05\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFE\x7F"s,
         "1.189731495357231765E+4932"}, // the largest
        // Halfway between two doubles: digits on the side of the double it rounds to.
        {"\x05\x00\x04\x00\x00\x00\x00\x00\x80\xFF\x3F"s, "1.000000000000000111"},
        {"\x05\x00\x0C\x00\x00\x00\x00\x00\x80\xFF\x3F"s, "1.0000000000000003331E+0000"},
        {"\x0F\x00\x00\xC0\x3F"s, "1.5s"},
        {"\x0F\xCD\xCC\xCC\x3D"s, "0.100000001490116s"},
        {"\x0F\x00\x00\xC8\x41"s, "25s"},
        {"\x11\x00\x00\x00\x00\x10\xF9\xE5\x40"s, "45000.5d"},
        {"\x11\xE9\xA6\x5B\xF3\x03\xF9\xE5\x40"s, "45000.123456789013d"}, // 15 digits would move it
        {"\x10\x0C\x00\x00\x00\x00\x00\x00\x00"s, "12c"},
        {"\x10\x98\x3A\x00\x00\x00\x00\x00\x00"s, "15000c"},
        {"\x10\xF4\xFF\xFF\xFF\xFF\xFF\xFF\xFF"s, "-12c"},
        {"\x06\x03"
         "abc"s,
         "'abc'"},
        {"\x06\x00"s, "''"},
        {"\x14\x0E\x00\x00\x00Gr\xC3\xB6\xC3\x9F"
         "e \xE2\x82\xAC 20"s,
         "'Gr'#246#223'e '#8364' 20'"},
        {"\x12\x01\x00\x00\x00\xE9\x00"s, "#233"},                    // UTF-8 not shorter
        {"\x12\x02\x00\x00\x00\xE5\x65\x2C\x67"s, "#26085#26412"},    // nor here
        {"\x12\x02\x00\x00\x00\xAC\x20\xAC\x20"s, "#8364#8364"},      // 6 bytes against 4
        {"\x14\x05\x00\x00\x00\x41\xE2\x82\xAC\x42"s, "'A'#8364'B'"}, // 5 against 6
        {"\x12\x02\x00\x00\x00\x3D\xD8\x00\xDE"s, "#55357#56832"},    // one code per unit
        {"\x0C\x2C\x01\x00\x00"s + std::string(300, 'x'), nullptr},
        {"\x0E\x00"s, "<>"},
        {"\x01\x00"s, "()"},
        {"\x0E\x01\x01P\x11\x00\x00\x00\x00\x10\xF9\xE5\x40\x00\x00"s,
         "<\n    item\n      P = 45000.5d\n    end>"},
    };
    for (const auto &c : cases) {
        const std::string binary = OneValue(c.bytes);
        const std::string text = ObjectBinaryToText(binary);
        if (c.text) {
            EXPECT_EQ(OneValueText(c.text), text) << c.text;
        }
        EXPECT_EQ(binary, ObjectTextToBinary(text)) << text;
    }
}

// Extended bytes the processor never makes, an integer bit that disagrees with the exponent, go
// to text as the value their bits spell, and that text converts back to itself.
TEST_F(StoredValues, NonCanonicalExtendedBytesSpellTheValueOfTheirBits) {
    const struct {
        std::string bytes;
        const char *text;
    } cases[] = {
        {"\x05\x00\x00\x00\x00\x00\x00\x00\x40\xFF\x3F"s, "0.500000000000000000"}, // unnormal
        {"\x05\x00\x00\x00\x00\x00\x00\x00\x80\x00\x00"s,
         "3.3621031431120935063E-4932"}, // pseudo-denormal
        {"\x05\x00\x00\x00\x00\x00\xFF\x80\xFF\x00\x80"s, "-6.7111752732728125418E-4932"},
    };
    for (const auto &c : cases) {
        const std::string text = ObjectBinaryToText(OneValue(c.bytes));
        EXPECT_EQ(OneValueText(c.text), text);
        EXPECT_EQ(text, ObjectBinaryToText(ObjectTextToBinary(text)));
    }
}

// What a 64-bit writer stores as doubles reads, and goes on as the extended value it equals.
TEST_F(StoredValues, DoublesStillReadAndBecomeExtended) {
    const std::string text =
        ObjectBinaryToText(OneValue("\x15\x00\x00\x00\x00\x00\x00\xF8\x3F"s, "Frequency"));
    EXPECT_EQ(OneValueText("1.500000000000000000", "Frequency"), text);
    EXPECT_EQ(OneValue("\x05\x00\x00\x00\x00\x00\x00\x00\xC0\xFF\x3F"s, "Frequency"),
              ObjectTextToBinary(text));
    TComponent *read = ReadComponentBinary(
        OneValue("\x15\x00\x00\x00\x00\x00\x00\xF8\x3F"s, "Frequency"), nullptr);
    EXPECT_EQ(1.5, static_cast<TWidget *>(read)->Frequency);
    Free(read);
}

// Text spellings of every kind go to the tag they name; integers with a letter are floats.
TEST_F(StoredValues, TextTakesTheKindItsLetterNames) {
    const struct {
        const char *text;
        std::string bytes;
    } cases[] = {
        {"1.5", "\x05\x00\x00\x00\x00\x00\x00\x00\xC0\xFF\x3F"s}, // every plain float extended
        {"0.333333333333333300", "\x05\xDD\xA5\xAA\xAA\xAA\xAA\xAA\xAA\xFD\x3F"s},
        {"20.000000000000000000", "\x05\x00\x00\x00\x00\x00\x00\x00\xA0\x03\x40"s},
        {"1.5s", "\x0F\x00\x00\xC0\x3F"s},
        {"25S", "\x0F\x00\x00\xC8\x41"s},
        {"45000.5d", "\x11\x00\x00\x00\x00\x10\xF9\xE5\x40"s},
        {"12c", "\x10\x0C\x00\x00\x00\x00\x00\x00\x00"s},
        {"'abc'", "\x06\x03"
                  "abc"s},
        {"'\xC3\xA9t\xC3\xA9'", "\x14\x05\x00\x00\x00\xC3\xA9t\xC3\xA9"s}, // raw UTF-8 as #n
        {"#233#233", "\x12\x02\x00\x00\x00\xE9\x00\xE9\x00"s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(OneValue(c.bytes), ObjectTextToBinary(OneValueText(c.text))) << c.text;
}

// A property reads a float of any kind at its value: currency is ten-thousandths.
TEST_F(StoredValues, PropertiesReadEachFloatKind) {
    const struct {
        const char *text;
        double value;
    } cases[] = {
        {"12c", 0.0012},
        {"15000c", 1.5},
        {"1.5s", 1.5},
        {"45000.5d", 45000.5},
        {"0.1", 0.1},
        {"0.100000000000000000", 0.1},
        {"7", 7.0},
        {"1.1s", double(1.1f)}, // the nearest single
        {"0.1s", double(0.1f)},
        {"1.5c", 0.0002}, // the nearest whole count of ten-thousandths
        {"0.7c", 0.0001},
        {"-2.5c", -0.0002},
    };
    for (const auto &c : cases) {
        const std::string text = OneValueText(c.text, "Frequency");
        for (const bool binary : {false, true}) {
            TComponent *read = binary ? ReadComponentBinary(ObjectTextToBinary(text), nullptr)
                                      : ReadComponentText(text, nullptr);
            EXPECT_EQ(c.value, static_cast<TWidget *>(read)->Frequency) << c.text << binary;
            Free(read);
        }
    }
}

uint64_t Bits(double value) {
    return std::bit_cast<uint64_t>(value);
}

// The bytes of a value with the double tag, as 64-bit writers store plain floats.
std::string DoubleTagged(double value) {
    std::string bytes = "\x15";
    for (int i = 0; i < 8; ++i)
        bytes += char(Bits(value) >> (8 * i));
    return bytes;
}

// The doubles of the every-road test: the special ones, a seeded sweep of bit patterns (each
// also with its exponent cleared, a subnormal) and of decimals at every scale, 17 digits for
// most of them.
std::vector<double> DoublesOfEveryKind() {
    std::vector<double> values = {0.30000000000000004,
                                  1.2345678901234568e-15,
                                  6e-19,
                                  461.5543635824869,
                                  345.9954202661539,
                                  123456789.12345679,
                                  5e-324,
                                  2.2e-308,
                                  std::numeric_limits<double>::min(),
                                  std::nextafter(std::numeric_limits<double>::min(), 0.0),
                                  std::numeric_limits<double>::max(),
                                  -std::numeric_limits<double>::max()};
    std::mt19937_64 patterns(56);
    for (int i = 0; i < 4000; ++i) {
        const uint64_t pattern = patterns();
        for (const uint64_t bits : {pattern, pattern & 0x800FFFFFFFFFFFFF})
            if (const double value = std::bit_cast<double>(bits);
                std::isfinite(value) && value != 0)
                values.push_back(value);
    }
    const std::vector<double> decimals = RandomValues(4000, 56);
    for (size_t i = 0; i < decimals.size(); ++i)
        values.push_back(decimals[i] * std::pow(10.0, int(i % 48) - 24));
    return values;
}

// Doubles come back to the last bit on every road a stored form takes: the program's text and
// binary forms read back; its binary converted to text and back, the second binary the first
// byte for byte, and read from either; and a stream with the double tag, as 64-bit writers store
// plain floats, read and through its text, whose binary converts back to the same text.
TEST_F(StoredValues, DoublesComeBackBitForBitOnEveryRoad) {
    const auto frequency = [](const std::string &form, bool binary) {
        TComponent *read =
            binary ? ReadComponentBinary(form, nullptr) : ReadComponentText(form, nullptr);
        const double value = static_cast<TWidget *>(read)->Frequency;
        Free(read);
        return value;
    };
    // What went wrong reading `value` back from each form, or "".
    const auto readsBack = [&](double value, std::initializer_list<std::string> texts,
                               std::initializer_list<std::string> binaries) -> std::string {
        for (const bool binary : {false, true})
            for (const std::string &form : binary ? binaries : texts)
                if (const double back = frequency(form, binary); Bits(back) != Bits(value))
                    return "read back " + FloatText(back, TFloatType::ftDouble);
        return "";
    };
    using Road = std::function<std::string(double)>;
    const struct {
        const char *name;
        Road failure;
    } roads[] = {
        {"text",
         [&](double value) {
             TWidget *widget = Create<TWidget>(nullptr);
             widget->Frequency = value;
             const std::string text = WriteComponentText(*widget);
             Free(widget);
             return readsBack(value, {text}, {});
         }},
        {"binary, and binary to text to binary",
         [&](double value) -> std::string {
             TWidget *widget = Create<TWidget>(nullptr);
             widget->Frequency = value;
             const std::string binary = WriteComponentBinary(*widget);
             Free(widget);
             const std::string text = ObjectBinaryToText(binary);
             const std::string again = ObjectTextToBinary(text);
             const std::string failure = readsBack(value, {text}, {binary, again});
             return failure.empty() && again != binary ? "the second binary differs: " + text
                                                       : failure;
         }},
        {"double-tagged, and through its text",
         [&](double value) -> std::string {
             const std::string tagged = OneValue(DoubleTagged(value), "Frequency");
             const std::string text = ObjectBinaryToText(tagged);
             const std::string binary = ObjectTextToBinary(text);
             if (ObjectBinaryToText(binary) != text)
                 return "the text changes: " + text + " then " + ObjectBinaryToText(binary);
             return readsBack(value, {text}, {tagged, binary});
         }},
    };
    const std::vector<double> values = DoublesOfEveryKind();
    for (const auto &road : roads) {
        size_t failed = 0;
        std::string first;
        for (const double value : values) {
            std::string failure;
            try {
                failure = road.failure(value);
            } catch (const Exception &e) {
                failure = e.Message();
            }
            if (!failure.empty() && failed++ == 0)
                first = FloatText(value, TFloatType::ftDouble) + ": " + failure;
        }
        EXPECT_EQ(0u, failed) << road.name << " of " << values.size() << ", first " << first;
    }
}

// Any double the program writes comes back the same: a seeded sweep over the magnitudes, where
// rounding the digits to the extended format and that to a double moved one in ten thousand.
TEST_F(StoredValues, WrittenDoublesComeBackFromTheirBinaryForm) {
    TWidget *widget = Create<TWidget>(nullptr);
    const std::vector<double> values = RandomValues(40000, 35);
    for (size_t i = 0; i < values.size(); ++i)
        widget->Pairs.emplace_back("v", i % 2 ? values[i] * 1000
                                              : std::ldexp(values[i], int(i % 2000) - 1070));
    TComponent *read = ReadComponentBinary(WriteComponentBinary(*widget), nullptr);
    const auto &pairs = static_cast<TWidget *>(read)->Pairs;
    ASSERT_EQ(widget->Pairs.size(), pairs.size());
    size_t moved = 0;
    for (size_t i = 0; i < pairs.size(); ++i)
        moved += Bits(widget->Pairs[i].second) != Bits(pairs[i].second);
    EXPECT_EQ(0u, moved);
    Free(read);
    Free(widget);
}

// A character beyond 16 bits goes out as the codes of its two UTF-16 halves and reads back from
// them, even across a '+', as it does from one code; a half alone is refused.
TEST_F(StoredValues, CharactersBeyondSixteenBitsAreTwoCodes) {
    const std::string smiley = "\xF0\x9F\x98\x80"; // U+1F600
    TWidget *widget = Create<TWidget>(nullptr);
    widget->Caption = "a" + smiley;
    EXPECT_NE(std::string::npos, WriteComponentText(*widget).find("Caption = 'a'#55357#56832\n"));
    Free(widget);
    const struct {
        const char *text;
        const char *read; // null: refused
    } cases[] = {
        {"'a'#55357#56832", "a\xF0\x9F\x98\x80"},
        {"#$D83D#$DE00", "\xF0\x9F\x98\x80"},
        {"#55357 +\n    #56832'b'", "\xF0\x9F\x98\x80"
                                    "b"},
        {"#128512", "\xF0\x9F\x98\x80"},
        {"#55357", nullptr},
        {"#56832", nullptr},
        {"#56832#55357", nullptr},
        {"#55357#55357", nullptr},
        {"#55357'x'", nullptr},
        {"#55357 + 'x'", nullptr},
        {"#55357#65", nullptr},
    };
    for (const auto &c : cases) {
        const std::string text = OneValueText(c.text, "Caption");
        if (!c.read) {
            try {
                ObjectTextToBinary(text);
                ADD_FAILURE() << c.text;
            } catch (const EReadError &e) {
                EXPECT_NE(std::string::npos, e.Message().find("Invalid character code in string"))
                    << e.Message();
            }
            EXPECT_THROW(Free(ReadComponentText(text, nullptr)), EReadError) << c.text;
            continue;
        }
        for (const bool binary : {false, true}) {
            TComponent *read = binary ? ReadComponentBinary(ObjectTextToBinary(text), nullptr)
                                      : ReadComponentText(text, nullptr);
            EXPECT_EQ(c.read, static_cast<TWidget *>(read)->Caption) << c.text << binary;
            Free(read);
        }
    }
}

// Bytes above 127 in one-byte strings are the western code page, from binary and from text.
TEST_F(StoredValues, OneByteStringsUseTheWesternCodePageBothWays) {
    const std::string binary = OneValue("\x06\x03\x80\xE9\x9F"s, "Caption");
    EXPECT_EQ(OneValueText("#8364#233#376", "Caption"), ObjectBinaryToText(binary));
    TComponent *fromBinary = ReadComponentBinary(binary, nullptr);
    TComponent *fromText = ReadComponentText(OneValueText("'\x80\xE9\x9F'", "Caption"), nullptr);
    EXPECT_EQ("\xE2\x82\xAC\xC3\xA9\xC5\xB8", static_cast<TWidget *>(fromBinary)->Caption);
    EXPECT_EQ(static_cast<TWidget *>(fromText)->Caption,
              static_cast<TWidget *>(fromBinary)->Caption);
    Free(fromBinary);
    Free(fromText);
}

// 18-decimal values read with every digit: through text they come back to the same 80 bits.
TEST_F(StoredValues, EighteenDecimalTextKeepsEveryDigit) {
    for (const char *value : {"45000.123456789010000000", "45291.999999988430000000",
                              "0.000123456789012346", "1234567890123456.000000000000000000",
                              "-0.000000000000000000", "9.999999999999999E+0020"}) {
        const std::string text = OneValueText(value);
        EXPECT_EQ(text, ObjectBinaryToText(ObjectTextToBinary(text))) << value;
    }
}

// Forms as real projects store them, text to binary to text to binary: the second binary equals
// the first and the second text the first text made from binary.
TEST_F(StoredValues, RealLookingFormsKeepBothPairs) {
    const std::string forms[] = {
        "object Form1: TForm1\n  Caption = 'Gr'#246#223'e '#8364' 20'\n  Ratio = 2.5\n"
        "  Items.Strings = ()\n  Columns = <>\nend\n",
        R"(object MainForm: TMainForm
  Left = 192
  Caption = 'Température : 12,50 €'
  Font.Charset = DEFAULT_CHARSET
  Font.Style = [fsBold, fsItalic]
  Anchors = []
  Hint = 'Ελληνικά'#13#10'日本語'
  object Chart1: TChart
    LeftAxis.Maximum = 0.333333333333333300
    BottomAxis.Maximum = 45291.999999988430000000
    Tiny = 0.000012345678901235
    Huge = 1.234567890123457E+0030
    Series = <>
    Items.Strings = (
      'première'
      ''
      'x')
    object Series1: TLineSeries
      Opacity = 0.5s
      StartDate = 45000.5d
      Price = 125000c
      Loss = -1.5c
      Points = (
        1
        2.5
        -7s
        (
          ))
      Margins = <
        item
          Width = 1.500000000000000000
          Data = {00FF10}
        end
        item
        end>
    end
  end
  object Image1: TImage
    Picture.Data = {
      0954426974
      6D6170}
  end
end
)",
        "object Notes: TMemo\n  Lines.Text = '" + std::string(400, 'n') + "'\nend\n",
    };
    for (const std::string &text : forms) {
        const std::string binary = ObjectTextToBinary(text);
        const std::string canonical = ObjectBinaryToText(binary);
        const std::string again = ObjectTextToBinary(canonical);
        EXPECT_EQ(binary, again) << canonical;
        EXPECT_EQ(canonical, ObjectBinaryToText(again));
    }
}

// A collection the user emptied is stored as "<>" and comes back empty, whatever it held before.
TEST_F(StoredValues, AnEmptiedCollectionStaysEmpty) {
    TTestForm *saved = Create<TTestForm>(nullptr);
    saved->SetName("Form1");
    const std::string text = WriteComponentText(*saved);
    const std::string binary = WriteComponentBinary(*saved);
    Free(saved);
    EXPECT_NE(std::string::npos, text.find("  Sections = <>\n"));
    EXPECT_NE(std::string::npos, binary.find("\x08Sections\x0E\x00"s));
    for (const bool fromBinary : {false, true}) {
        TTestForm *form = Create<TTestForm>(nullptr);
        form->Sections->Add();
        if (fromBinary)
            LoadFormBinary(*form, binary);
        else
            LoadForm(*form, text);
        EXPECT_EQ(0, form->Sections->Count()) << fromBinary;
        Free(form);
    }
}

// The binary conversions and readers say what the text reader says of inherited, inline and
// child-position components, and where.
TEST_F(StoredValues, InheritedComponentsAreNamedWithTheirOffset) {
    const std::string child = "\x07TWidget\x02w1\x00\x00"s;
    const struct {
        std::string bytes;
        const char *offset;
    } cases[] = {
        {"TPF0\xF1\x07TWidget\x00\x00\x00"s, "4"},
        {"TPF0\xF4\x07TWidget\x00\x00\x00"s, "4"},
        {"TPF0\x07TWidget\x00\x00\xF2\x02\x01"s + child + "\x00"s, "14"},
    };
    const std::string message =
        "The form uses inherited or inline components, which this reader does not read";
    for (const auto &c : cases) {
        const std::string expected = "offset "s + c.offset + ": " + message;
        try {
            ObjectBinaryToText(c.bytes);
            ADD_FAILURE() << "no error";
        } catch (const EReadError &e) {
            EXPECT_NE(std::string::npos, e.Message().find(expected)) << e.Message();
        }
        try {
            Free(ReadComponentBinary(c.bytes, nullptr));
            ADD_FAILURE() << "no error";
        } catch (const EReadError &e) {
            EXPECT_NE(std::string::npos, e.Message().find(expected)) << e.Message();
        }
    }
}

} // namespace

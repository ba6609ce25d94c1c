#include "tests/platform/rtl/Fixtures.h"

#include "platform/rtl/BinaryForm.h"
#include "platform/rtl/BinaryFormTokens.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace rtltest;
using namespace std::string_literals;

namespace {

// A form as the writer writes it, with integers of every width, floats of each declared type
// and the special ones, non-ASCII text, sets, a collection, a nested persistent with binary
// data, a list-valued defined property, references and events, and nested components.
const char kForm[] = R"(object Root: TTestForm
  Size = 100000
  Level = 200
  Shape = shTriangle
  Icons = [biMinimize, biMaximize]
  Frequency = 1e+300
  gain = 0.3
  Stamp = 45000.5
  Big = -5000000000
  Caption = 'line'#10#220'n'#239
  Letter = #1046
  Font.Name = 'Courier'
  Font.Height = 1000
  Font.Data = {
    000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F
    20}
  Sections = <
    item
      Caption = 'a'
      Span = 461.5543635824869
      Big = 9223372036854775807
    end
    item
      Span = -Inf
    end>
  OnClick = ButtonClick
  Pairs = (
    (
      Phase
      NaN))
  object panel1: TPanel
    Size = -129
    Buddy = widget2
    Sections = <>
    object inner: TPanel
      Enabled = False
      Sections = <>
    end
  end
  object widget2: TWidget
    Icons = []
    Buddy = Root
    Sections = <>
  end
end
)";

class BinaryForm : public testing::Test {
protected:
    void SetUp() override {
        RegisterFixtureClasses();
        g_events.clear();
        form = Create<TTestForm>(nullptr);
    }
    void TearDown() override { Free(form); }
    TTestForm *form;
};

// The bytes of a one-property form of class TWidget holding `value`.
std::string OneProperty(const std::string &name, const std::string &value) {
    return std::string("TPF0\x07TWidget\x00", 13) + char(name.size()) + name + value +
           std::string("\x00\x00", 2);
}

} // namespace

// The text converts to binary, back to the canonical text and again to the same bytes; the
// binary form reads to what the text reads to.
TEST_F(BinaryForm, TextGoesToBinaryAndBackToTheSameBytesAndReadsTheSame) {
    const std::string binary = ObjectTextToBinary(kForm);
    EXPECT_EQ(binary, ObjectTextToBinary(ObjectBinaryToText(binary)));

    LoadFormBinary(*form, binary);
    EXPECT_EQ(kForm, WriteComponentText(*form));
    EXPECT_EQ(binary, WriteComponentBinary(*form));
    ASSERT_TRUE(form->panel1 && form->widget2);
    EXPECT_EQ(form->widget2, form->panel1->Buddy);
    EXPECT_EQ(-5000000000, form->Big);
    EXPECT_EQ(2, form->Sections->Count());
    EXPECT_EQ(33u, form->Font->Data.size());

    TComponent *made = ReadComponentBinary(binary, nullptr);
    EXPECT_EQ("TTestForm", made->ClassName());
    EXPECT_EQ(kForm, WriteComponentText(*made));
    Free(made);
}

TEST_F(BinaryForm, ValuesTakeTheirTagsAndWidths) {
    const struct {
        const char *text;
        std::string bytes;
    } cases[] = {
        {"0", {"\x02\x00", 2}},
        {"-128", "\x02\x80"},
        {"127", "\x02\x7F"},
        {"128", "\x03\x80\x00"s},
        {"-32769", "\x04\xFF\x7F\xFF\xFF"},
        {"2147483648", "\x13\x00\x00\x00\x80\x00\x00\x00\x00"s},
        {"1.500000000000000000", "\x05\x00\x00\x00\x00\x00\x00\x00\xC0\xFF\x3F"s},
        {"-0.000000000000000000", "\x05\x00\x00\x00\x00\x00\x00\x00\x00\x00\x80"s},
        {"'ab'", "\x06\x02"
                 "ab"},
        {"#233", "\x12\x01\x00\x00\x00\xE9\x00"s},
        {"'Ж'", "\x12\x01\x00\x00\x00\x16\x04"s},
        {"#1046", "\x12\x01\x00\x00\x00\x16\x04"s},
        {"shSquare", "\x07\x08shSquare"},
        {"False", "\x08"},
        {"True", "\x09"},
        {"nil", "\x0D"},
        {"{0A0B}", "\x0A\x02\x00\x00\x00\x0A\x0B"s},
        {"[a, bc]", "\x0B\x01"
                    "a\x02"
                    "bc\x00"s},
        {"(1 x)", "\x01\x02\x01\x07\x01x\x00"s},
        {"<item P = 1 end>", "\x0E\x01\x01P\x02\x01\x00\x00"s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(OneProperty("P", c.bytes),
                  ObjectTextToBinary(std::string("object TWidget\n  P = ") + c.text + "\nend\n"))
            << c.text;
    const std::string longText(300, 'x');
    EXPECT_EQ(OneProperty("P", "\x0C\x2C\x01\x00\x00"s + longText),
              ObjectTextToBinary("object TWidget\n  P = '" + longText + "'\nend\n"));
}

TEST_F(BinaryForm, TagsTheTextFormDoesNotWriteStillRead) {
    const struct {
        std::string bytes;
        const char *text;
    } cases[] = {
        {"\x05\x00\x00\x00\x00\x00\x00\x00\xC0\xFF\x3F"s, "1.500000000000000000"},
        {"\x15\x00\x00\x00\x00\x00\x00\xF8\x3F"s, "1.500000000000000000"}, // double
        {"\x05\x00\x00\x00\x00\x00\x00\x00\x80\xFE\x7F"s,
         "5.9486574767861588254E+4931"},           // beyond a double
        {"\x0C\x01\x00\x00\x00\xE9"s, "#233"},     // long string, western code page
        {"\x0E\x02\x03\x01\x01P\x02\x01\x00\x00"s, // item after its number
         "<\n    item\n      P = 1\n    end>"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(std::string("object TWidget\n  P = ") + c.text + "\nend\n",
                  ObjectBinaryToText(OneProperty("P", c.bytes)))
            << c.text;
}

TEST_F(BinaryForm, MalformedBytesRaiseTheReadErrorAndBuildNothing) {
    const std::string binary = ObjectTextToBinary(kForm);
    for (size_t n = 0; n < binary.size(); ++n) {
        EXPECT_THROW(LoadFormBinary(*form, binary.substr(0, n)), EReadError) << n;
        ASSERT_EQ(0, form->ComponentCount()) << n;
    }
    const std::string cases[] = {
        "TPF1" + binary.substr(4),                // signature
        binary + '\0',                            // bytes after the root
        OneProperty("P", "\x16"),                 // unknown tag
        OneProperty("P", "\x0A\xFF\xFF\xFF\xFF"), // negative length
        OneProperty("P", "\x0A\xFF\xFF\xFF\x7F"), // length beyond the data
        OneProperty("P", "\x07\x03"
                         "a b"),                            // identifier with a blank
        OneProperty("end", "\x02\x01"),                     // a name the text keeps for itself
        OneProperty("Inf", "\x02\x01"),                     // a name the text reads as a float
        OneProperty("P", "\x14\x01\x00\x00\x00\xFF"s),      // UTF-8 that is not
        OneProperty("P", "\x0E\x07\x00"s),                  // item without its list
        std::string("TPF0\xF1\x07TWidget\x00\x00\x00", 16), // inherited component
        std::string("TPF0\x07TWidget\x00\x01P", 15) + std::string(300, '\x01'), // too deep
        OneProperty("P", "\x0B\x01\x61\x03\x61 b\x00"s), // set name with a blank
    };
    for (const std::string &bytes : cases) {
        EXPECT_THROW(ObjectBinaryToText(bytes), EReadError) << testing::PrintToString(bytes);
        EXPECT_THROW(ReadComponentBinary(bytes, nullptr), EReadError);
    }
    try {
        ObjectBinaryToText(binary.substr(0, 20));
        ADD_FAILURE() << "no error";
    } catch (const EReadError &e) {
        EXPECT_EQ("Error reading form at offset 20: Stream read error", e.Message());
    }
    try {
        ObjectTextToBinary("object TWidget\n  P = [a,]\nend\n");
        ADD_FAILURE() << "no error";
    } catch (const EReadError &e) {
        EXPECT_EQ("Error reading form at line 2: Set element expected", e.Message());
    }
}

// Reading takes the binary values themselves: an error names the byte offset of the value, or
// of the set element at fault.
TEST_F(BinaryForm, ReadingErrorsNameTheOffsetOfTheValue) {
    const struct {
        std::string properties;
        const char *message;
    } cases[] = {
        {"\x04Size\x06\x03ten"s, "Error reading Form1.Size at offset 25: Invalid property value"},
        {"\x05Icons\x0B\x0A"
         "biMinimize\x06"
         "biNope\x00"s,
         "Error reading Form1.Icons at offset 38: Invalid set element biNope"},
        // Names decoded ahead of the reader still fail in turn, each where it stands.
        {"\x05Icons\x0B\x06"
         "biNope\x03"
         "a b\x00"s,
         "Error reading Form1.Icons at offset 27: Invalid set element biNope"},
        {"\x05Icons\x0B\x0A"
         "biMinimize\x03"
         "a b\x00"s,
         "Error reading Form1.Icons at offset 38: Invalid stream format"},
        {"\x05Icons\x0B\x0A"
         "biMinimize\x0A"
         "bi"s,
         "Error reading Form1.Icons at offset 39: Stream read error"},
    };
    const std::string header = "TPF0\x09TTestForm\x05"
                               "Form1";
    for (const auto &c : cases) {
        try {
            LoadFormBinary(*form, header + c.properties + "\x00\x00"s);
            ADD_FAILURE() << "no error: " << c.message;
        } catch (const EReadError &e) {
            EXPECT_EQ(c.message, e.Message());
        }
    }
}

// A long set comes name by name and a long list value by value: the tokens decoded ahead stay
// as few as for a short one, and the whole value still reads and converts.
TEST_F(BinaryForm, LongSetsAndListsAreDecodedAsTheyAreRead) {
    const int count = 20000;
    std::string set = "\x0B", list = "\x01", setText = "[", listText = "(";
    for (int i = 0; i < count; ++i) {
        set += "\x0A"
               "biMinimize";
        list += "\x02\x07"s;
        setText += i == 0 ? "biMinimize" : ", biMinimize";
        listText += "\n    7";
    }
    set += '\0';
    list += '\0';
    const struct {
        std::string value, text;
        size_t tokens; // between '=' and the root's end
    } cases[] = {
        {set, setText + "]", size_t(2 * count + 1)},
        {list, listText + ")", size_t(count + 2)},
    };
    for (const auto &c : cases) {
        const std::string bytes = OneProperty("Icons", c.value);
        BinaryFormTokens tokens(bytes);
        size_t taken = 0, mostAhead = 0;
        for (; tokens.Peek().kind != FormToken::End; ++taken) {
            mostAhead = std::max(mostAhead, tokens.Buffered());
            tokens.Next();
        }
        EXPECT_EQ(c.tokens + 5, taken) << c.text.substr(0, 20); // object TWidget Icons = ... end
        EXPECT_LE(mostAhead, 4u) << c.text.substr(0, 20);
        EXPECT_EQ("object TWidget\n  Icons = " + c.text + "\nend\n", ObjectBinaryToText(bytes));
    }
    TComponent *read = ReadComponentBinary(OneProperty("Icons", set), nullptr);
    EXPECT_EQ(TBorderIcons{biMinimize}, static_cast<TWidget *>(read)->Icons);
    Free(read);
}

// Items nested deep in a small stream would take hundreds of times its size as indented text:
// the conversion stops at a bound proportional to the stream, and reading never makes the text.
TEST_F(BinaryForm, DeepNestingCannotDemandHugeText) {
    const int depth = 190;
    std::string value(size_t(depth), '\x01');
    for (int i = 0; i < 100000; ++i)
        value += "\x02\x00"s;
    value += std::string(size_t(depth), '\x00');
    const std::string bytes = OneProperty("P", value);
    try {
        ObjectBinaryToText(bytes);
        ADD_FAILURE() << "no error";
    } catch (const EReadError &e) {
        EXPECT_NE(std::string::npos, e.Message().find("The text form would be longer than"))
            << e.Message();
    }
    TComponent *read = nullptr;
    EXPECT_THROW(read = ReadComponentBinary(bytes, nullptr), EReadError); // TWidget has no P
    EXPECT_EQ(nullptr, read);
}

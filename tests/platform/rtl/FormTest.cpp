#include "tests/platform/rtl/Fixtures.h"

#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"

#include <gtest/gtest.h>

using namespace rtltest;

namespace {

// Every kind of value: a nested persistent with a binary defined property, a collection,
// enumerations, sets, a list-valued defined property, a reference read before its target, events
// bound by name, the four string kinds and the special floats.
const char kForm[] = R"(object Form1: TTestForm
  Size = 10
  Shape = shSquare
  Icons = [biSystemMenu, biMinimize]
  Frequency = 528.0
  gain = 0.1
  Big = 5000000000
  Caption = 'Brevanto'#13#10'it''s '#1046#220'n'#239'code'
  Letter = 'Z'
  Font.Name = 'Arial'
  Font.Height = -16
  Font.Data = {
    000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F
    FF7F80EEDDCCBBAA}
  Sections = <
    item
      Caption = 'first'
      Span = 0.25
    end
    item
      Caption = 'second'
      Big = -9223372036854775808
    end>
  OnClick = ButtonClick
  Pairs = (
    (
      Phase
      0.0)
    (
      Level
      NaN))
  object panel1: TPanel
    Frequency = -Inf
    Stamp = 1e+300
    Buddy = widget2
    Sections = <>
    object inner: TPanel
      Level = 255
      Shape = shTriangle
      Sections = <>
      OnClick = OtherClick
    end
  end
  object widget2: TWidget
    Enabled = False
    Icons = []
    Stamp = 45000.123456789
    Buddy = Form1
    Sections = <>
    Left = 48
    Top = -3
  end
end
)";

class FormText : public testing::Test {
protected:
    void SetUp() override {
        RegisterFixtureClasses();
        g_events.clear();
        form = Create<TTestForm>(nullptr);
    }
    void TearDown() override { Free(form); }
    TTestForm *form;
};

} // namespace

TEST_F(FormText, ReadsAndWritesBackToIdenticalText) {
    LoadForm(*form, kForm);
    EXPECT_EQ(kForm, WriteComponentText(*form));

    EXPECT_EQ("Form1", form->Name());
    ASSERT_TRUE(form->panel1 && form->widget2);
    EXPECT_EQ(form->widget2, form->panel1->Buddy);
    EXPECT_EQ(form, form->widget2->Buddy);
    EXPECT_EQ(form, form->panel1->Parent);
    TPanel *inner = dynamic_cast<TPanel *>(form->FindComponent("inner"));
    ASSERT_TRUE(inner);
    EXPECT_EQ(form, inner->Owner());
    EXPECT_EQ(form->panel1, inner->Parent);
    EXPECT_EQ(std::string("Brevanto\r\nit's \xD0\x96\xC3\x9Cn\xC3\xAF"
                          "code"),
              form->Caption);
    EXPECT_EQ(40u, form->Font->Data.size());
    EXPECT_EQ(2, form->Sections->Count());
    EXPECT_FLOAT_EQ(0.1f, form->Gain);
    form->OnClick(form->widget2);
    EXPECT_EQ(std::vector<TObject *>{form->widget2}, form->clicks);
    EXPECT_EQ(TNotifyEvent(form, &TTestForm::OtherClick), inner->OnClick);
}

TEST_F(FormText, LoadedRunsOncePerComponentAfterTheFixUps) {
    LoadForm(*form, kForm);
    std::erase_if(g_events, [](const std::string &e) { return e.rfind("loaded", 0) != 0; });
    EXPECT_EQ((std::vector<std::string>{"loaded Form1", "loaded panel1", "loaded inner",
                                        "loaded widget2"}),
              g_events);
    for (TWidget *w :
         {static_cast<TWidget *>(form), static_cast<TWidget *>(form->panel1), form->widget2}) {
        EXPECT_EQ(1, w->loadedCalls) << w->Name();
        EXPECT_FALSE(w->ComponentState().Contains(csLoading));
        EXPECT_FALSE(w->ComponentState().Contains(csReading));
    }
    EXPECT_EQ(form->widget2, form->panel1->buddyAtLoaded); // the reference came before Loaded
    EXPECT_TRUE(form->panel1->ownerLoadingAtCreation);
    EXPECT_TRUE(form->widget2->ownerLoadingAtCreation);
}

TEST_F(FormText, ReadStateRunsWithTheParentBeforeReferencesAreFixedUp) {
    LoadForm(*form, kForm);
    std::erase_if(g_events, [](const std::string &e) { return e.rfind("read", 0) != 0; });
    // panel1's Buddy names widget2, which is read later: still unresolved when panel1 is done.
    EXPECT_EQ((std::vector<std::string>{"read inner in panel1, buddy no",
                                        "read panel1 in Form1, buddy no"}),
              g_events);
    EXPECT_EQ(form->widget2, form->panel1->Buddy);
}

TEST_F(FormText, DesignPositionIsStoredAsSigned16BitHalves) {
    LoadForm(*form, kForm);
    EXPECT_EQ(int32_t(0xFFFD0030u), form->widget2->DesignInfo()); // Left 48, Top -3
    EXPECT_EQ(0, form->panel1->DesignInfo());
}

TEST_F(FormText, ZeroFloatsAndDefaultsAreLeftOut) {
    LoadForm(*form, "object Form1: TTestForm\n"
                    "  Size = 3\n"
                    "  Frequency = 0.0\n"
                    "  gain = -0.0\n"
                    "  Caption = 'skip'\n"
                    "  Font.Shape = shCircle\n"
                    "end\n");
    EXPECT_EQ("object Form1: TTestForm\n  Sections = <>\nend\n", WriteComponentText(*form));
}

TEST_F(FormText, FloatsRoundTripExactly) {
    for (double value : {0.1, 1.0 / 3, 5e-324, 1.7976931348623157e308, -2.5e-10, 123456789.0}) {
        form->Frequency = value;
        const std::string text = WriteComponentText(*form);
        TTestForm *copy = Create<TTestForm>(nullptr);
        LoadForm(*copy, text);
        EXPECT_EQ(value, copy->Frequency) << text;
        Free(copy);
    }
}

// Only a float's 0 is left out by the writer; an ordinal follows its Default.
TEST(FormValues, StoreZeroIsForFloatsOnly) {
    ClassBuilder<TWidget> widget("TWidget");
    EXPECT_NO_THROW(
        widget.Property("Frequency", &TWidget::Frequency, &TWidget::Frequency).StoreZero());
    EXPECT_THROW(widget.Property("Size", &TWidget::Size, &TWidget::SetSize).StoreZero(),
                 std::logic_error);
}

TEST_F(FormText, ReadComponentTextMakesTheRootByClassName) {
    TComponent *root = ReadComponentText("object w: TWidget\n  Size = 7\nend\n", nullptr);
    ASSERT_TRUE(dynamic_cast<TWidget *>(root));
    EXPECT_EQ(7, static_cast<TWidget *>(root)->Size);
    Free(root);
    EXPECT_THROW(ReadComponentText("object w: TWidget\n  Size = x\nend\n", nullptr), EReadError);
    EXPECT_THROW(ReadComponentText("object w: TMissing\nend\n", nullptr), EClassNotFound);
    EXPECT_THROW(ReadComponentText("'", nullptr), EReadError);
}

TEST(FormValues, NextValueTellsTheKindsApart) {
    const std::string longText(256, 'x');
    const std::string text =
        "'short' '" + longText +
        "' #1046 'éa' 7 5000000000 1.5 1.5s 2c 3d NaN -Inf x True False nil (  ) [a] {00}";
    TReader reader(text, nullptr);
    const TValueType kinds[] = {
        TValueType::vaString,     TValueType::vaLString,  TValueType::vaWString,
        TValueType::vaUTF8String, TValueType::vaInt32,    TValueType::vaInt64,
        TValueType::vaExtended,   TValueType::vaSingle,   TValueType::vaCurrency,
        TValueType::vaDate,       TValueType::vaExtended, TValueType::vaExtended,
        TValueType::vaIdent,      TValueType::vaTrue,     TValueType::vaFalse,
        TValueType::vaNil,        TValueType::vaList,     TValueType::vaSet,
        TValueType::vaBinary};
    for (TValueType kind : kinds) {
        EXPECT_EQ(kind, reader.NextValue());
        if (kind == TValueType::vaList) {
            reader.ReadListBegin();
            EXPECT_TRUE(reader.EndOfList());
            reader.ReadListEnd();
        } else {
            reader.SkipValue();
        }
    }
}

TEST_F(FormText, MalformedFormsRaiseAStreamErrorNamingLineAndProperty) {
    struct Case {
        const char *body;    // between the header and the final end
        std::string message; // part of the error text
    };
    const std::string kInherited =
        "The form uses inherited or inline components, which this reader does not read";
    const Case cases[] = {
        {"  Size = \n", "Form1.Size at line 3: Invalid property value"},
        {"  Nope = 1\n", "Form1.Nope at line 2: Property Nope does not exist"},
        {"  Font.Nope.X = 1\n", "Form1.Font.Nope.X at line 2: Property Font.Nope does not exist"},
        {"  Size = 'ten'\n", "Form1.Size at line 2: Invalid property value"},
        {"  Caption = 10\n", "Form1.Caption at line 2: Invalid property value"},
        {"  Shape = shHexagon\n", "Form1.Shape at line 2: Invalid property value"},
        {"  Icons = [biSystemMenu, biNope]\n", "Form1.Icons at line 2: Invalid set element biNope"},
        {"  Icons = [biSystemMenu\n", "Form1.Icons at line 3: ',' expected"},
        {"  Pairs = (\n    (\n      Phase\n      0.0)\n", "Form1.Pairs at line 6: '(' expected"},
        {"  Pairs = (\n    (\n      Phase\n      0.0)))\n", "Form1 at line 5: 'end' expected"},
        {"  Level = 256\n", "Form1.Level at line 2: Value 256 out of range"},
        {"  Size = 2147483648\n", "Form1.Size at line 2: Value 2147483648 out of range"},
        {"  Big = 9223372036854775808\n", "Form1.Big at line 2: Number out of range"},
        {"  gain = 1e39\n", "Form1.gain at line 2: Value out of range"},
        {"  Frequency = 1e999\n", "Form1.Frequency at line 2: Number out of range"},
        {"  Font.Data = {0G}\n", "Form1.Font.Data at line 2: Invalid binary value"},
        {"  Font.Data = {123}\n", "Form1.Font.Data at line 2: Odd number of hexadecimal digits"},
        {"  Font.Data = {12\n", "Form1.Font.Data at line 3: Invalid binary value"},
        {"  object x: TNoSuch\n  end\n", "Form1.x at line 2: Class TNoSuch not found"},
        {"  object x: TWidget\n  end\n  object X: TWidget\n  end\n",
         "Form1.X at line 4: A component named X already exists"},
        {"  OnClick = Missing\n", "Form1.OnClick at line 2: Method Missing not found"},
        {"  OnClick = KeyPress\n", "Form1.OnClick at line 2: Incompatible method"},
        {"  Buddy = ghost\n", "Form1.Buddy at line 2: Unresolved reference to ghost"},
        {"  Buddy = Font\n", "Form1.Buddy at line 2: Unresolved reference to Font"},
        {"  Caption = 'open\n", "Form1.Caption at line 2: Unterminated string"},
        {"  Caption = #55296\n", "Form1.Caption at line 2: Invalid character code"},
        {"  Caption = 'a' +\n  Size = 1\n", "Form1.Caption at line 3: String expected after '+'"},
        {"  Sections = <\n    item\n      Span = x\n    end>\n",
         "Form1.Sections[0].Span at line 4: Invalid property value"},
        {"  Sections = <\n    thing\n  end>\n", "Form1.Sections at line 3: 'item' expected"},
        {"  Size ~ 1\n", "Form1.Size at line 2: Invalid character '~'"},
        {"  Size 1\n", "Form1.Size at line 2: '=' expected"},
        {"  inline x: TWidget\n  end\n", "Form1 at line 2: " + kInherited},
        {"  object x: TWidget\n    inherited y: TWidget\n    end\n  end\n",
         "Form1.x at line 3: " + kInherited},
        {"end\nobject Form2: TTestForm\n", "Form1 at line 3: Text after the end of the form"},
    };
    for (const Case &c : cases) {
        const std::string text = std::string("object Form1: TTestForm\n") + c.body + "end\n";
        try {
            LoadForm(*form, text);
            ADD_FAILURE() << "no error for:\n" << text;
        } catch (const EStreamError &e) {
            EXPECT_NE(std::string::npos, e.Message().find(c.message))
                << e.Message() << "\nexpected: " << c.message;
        }
        EXPECT_EQ(0, form->ComponentCount()) << text;
        EXPECT_FALSE(form->ComponentState().Contains(csLoading));
        EXPECT_FALSE(form->ComponentState().Contains(csReading));
    }
    try {
        LoadForm(*form, "inherited Form1: TTestForm\nend\n");
        ADD_FAILURE();
    } catch (const EReadError &e) {
        EXPECT_NE(std::string::npos, e.Message().find(" at line 1: " + kInherited)) << e.Message();
    }
    try {
        LoadForm(*form, "object Form1: TPanel\nend\n");
        ADD_FAILURE();
    } catch (const EReadError &e) {
        EXPECT_NE(std::string::npos, e.Message().find("at line 1: Class TPanel does not match"));
    }
    std::string deepObjects = "object Form1: TTestForm\n";
    for (int i = 0; i < 300; ++i)
        deepObjects += "object TPanel\n";
    for (const std::string &deep :
         {"object Form1: TTestForm\n  Ignored = " + std::string(100000, '('), deepObjects}) {
        try {
            LoadForm(*form, deep);
            ADD_FAILURE();
        } catch (const EReadError &e) {
            EXPECT_NE(std::string::npos, e.Message().find("Nesting too deep")) << e.Message();
        }
        EXPECT_EQ(0, form->ComponentCount());
    }
}

TEST_F(FormText, EveryTruncationOfAFormRaisesAndLeavesNothing) {
    const std::string text = kForm;
    for (size_t n = 0; n + 1 < text.size(); ++n) {
        EXPECT_THROW(LoadForm(*form, text.substr(0, n)), EStreamError) << n;
        ASSERT_EQ(0, form->ComponentCount()) << n;
    }
    const size_t cut = text.find("    Buddy = widget2\n") + 20;
    try {
        LoadForm(*form, text.substr(0, cut));
    } catch (const EReadError &e) {
        EXPECT_NE(std::string::npos, e.Message().find("Form1.panel1 at line 36: Unexpected end"))
            << e.Message();
    }
}

#include "tests/platform/rtl/Fixtures.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"

#include <gtest/gtest.h>

using namespace rtltest;

namespace {

class FormExtensions : public testing::Test {
protected:
    void SetUp() override {
        RegisterFixtureClasses();
        form = Create<TTestForm>(nullptr);
    }
    void TearDown() override { Free(form); }
    TTestForm *form;
};

} // namespace

TEST_F(FormExtensions, TypeLettersAfterNumbersByteOrderMarkAndWesternBytes) {
    LoadForm(*form, "\xEF\xBB\xBF"
                    "object Form1: TTestForm\n"
                    "  Frequency = 25000c\n"
                    "  gain = 648s\n"
                    "  Stamp = 41488.4481893519d\n"
                    "  Caption = '\xA9 2024 M\xFCller \x80 \xC3\xA9'\n"
                    "end\n");
    EXPECT_EQ(2.5, form->Frequency); // currency counts ten-thousandths
    EXPECT_EQ(648.0f, form->Gain);
    EXPECT_EQ(41488.4481893519, form->Stamp);
    // Bytes that are not UTF-8 read as the western code page; real UTF-8 stays as it is.
    EXPECT_EQ("\xC2\xA9 2024 M\xC3\xBCller \xE2\x82\xAC \xC3\xA9", form->Caption);

    for (const char *bad : {"Size = 25000c", "Size = 25000x", "Size = 25000cc", "Size = 25000c5",
                            "Frequency = 1.5ss", "Size = $FFs"}) {
        TTestForm *other = Create<TTestForm>(nullptr);
        EXPECT_THROW(LoadForm(*other, std::string("object Form1: TTestForm\n  ") + bad + "\nend\n"),
                     EReadError)
            << bad;
        Free(other);
    }
    // The mark only counts at the very start.
    EXPECT_THROW(LoadForm(*form, "object Form1: TTestForm\n\xEF\xBB\xBF"
                                 "end\n"),
                 EReadError);
}

TEST_F(FormExtensions, ReadComponentIntoAnExistingObjectKeepsWhatTheStreamLeavesOut) {
    form->Size = 7;
    form->Caption = "kept";
    form->Font->Height = -20;
    TMemoryStream stream;
    const std::string text = "object TTestForm\n  Size = 12\n  Font.Height = -13\nend\n";
    stream.WriteBuffer(text.data(), int64_t(text.size()));
    stream.SetPosition(0);
    stream.ReadComponent(*form);
    EXPECT_EQ(12, form->Size);
    EXPECT_EQ(-13, form->Font->Height);
    EXPECT_EQ("kept", form->Caption);

    TMemoryStream written;
    written.WriteComponent(*form);
    written.SetPosition(0);
    TTestForm *copy = Create<TTestForm>(nullptr);
    written.ReadComponent(*copy);
    EXPECT_EQ(-13, copy->Font->Height);
    EXPECT_EQ("kept", copy->Caption);
    Free(copy);
}

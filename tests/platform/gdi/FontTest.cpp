#include "platform/gdi/Font.h"

#include "platform/gdi/LogFont.h"
#include "platform/gdi/MulDiv.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// A component with a colour and a font, as controls publish them.
class TFontHolder : public TComponent {
    PLATFORM_CLASS(TComponent)
    explicit TFontHolder(TComponent *owner) : TComponent(owner), Font(Create<TFont>()) {}
    ~TFontHolder() override { Free(Font); }
    TColor Color = clBtnFace;
    TFont *Font;
};

PLATFORM_DESCRIBE(TFontHolder, .Property("Color", &TFontHolder::Color, &TFontHolder::Color)
                                   .TypeName("TColor")
                                   .Default(clBtnFace)
                                   .Property("Font", &TFontHolder::Font))

struct ChangeCounter : TObject {
    int changes = 0;
    void Changed(TObject *) { ++changes; }
};

} // namespace

TEST(Font, SizeAndHeightAt96Dpi) {
    struct Row {
        int32_t size, height;
    };
    for (Row row : {Row{8, -11}, Row{9, -12}, Row{10, -13}, Row{12, -16}, Row{16, -21}}) {
        TFont font;
        font.SetSize(row.size);
        EXPECT_EQ(font.Height(), row.height) << "size " << row.size;
        EXPECT_EQ(font.Size(), row.size) << "size " << row.size;
    }
    // Heights the stored layouts use, read back as points.
    struct Back {
        int32_t height, size;
    };
    for (Back b : {Back{-32, 24}, Back{-15, 11}, Back{-27, 20}, Back{-19, 14}, Back{-6, 5}}) {
        TFont font;
        font.SetHeight(b.height);
        EXPECT_EQ(font.Size(), b.size) << "height " << b.height;
    }
}

TEST(Font, MulDivRoundsHalvesAwayFromZero) {
    EXPECT_EQ(MulDiv(6, 72, 96), 5);
    EXPECT_EQ(MulDiv(-6, 72, 96), -5);
    EXPECT_EQ(MulDiv(5, 1, -2), -3);
    EXPECT_EQ(MulDiv(1, 1, 0), -1);
    EXPECT_EQ(MulDiv(INT32_MAX, INT32_MAX, 1), -1);
    EXPECT_EQ(MulDiv(INT32_MIN, 1, 1), INT32_MIN);
}

TEST(Font, ChangesFireOnceAndOnlyOnDifference) {
    TFont font;
    ChangeCounter counter;
    font.OnChange = TNotifyEvent(&counter, &ChangeCounter::Changed);
    font.SetHeight(-11); // the default: no change
    font.SetName("Tahoma");
    EXPECT_EQ(counter.changes, 0);
    font.SetSize(12);
    font.SetStyle({fsBold});
    font.SetColor(clRed);
    font.SetOrientation(900);
    EXPECT_EQ(counter.changes, 4);

    TFont copy;
    ChangeCounter copied;
    copy.OnChange = TNotifyEvent(&copied, &ChangeCounter::Changed);
    copy.Assign(&font);
    EXPECT_EQ(copied.changes, 1);
    EXPECT_EQ(copy.Height(), -16);
    EXPECT_TRUE(copy.Style().Contains(fsBold));
    EXPECT_EQ(copy.Color(), clRed);
    EXPECT_EQ(copy.Orientation(), 900);
    EXPECT_THROW(copy.Assign(nullptr), EConvertError);
}

TEST(Font, HandleFollowsTheValuesAndTakesOverARotatedCopy) {
    TFont font;
    font.SetName("Arial");
    font.SetHeight(-15);
    font.SetStyle({fsBold});
    const HFONT first = font.Handle();
    EXPECT_EQ(font.Handle(), first);
    LOGFONTW log;
    ASSERT_EQ(GetObjectW(first, sizeof log, &log), int(sizeof log));
    EXPECT_EQ(log.lfHeight, -15);
    EXPECT_EQ(log.lfWeight, FW_BOLD);
    EXPECT_EQ(std::u16string(log.lfFaceName), u"Arial");

    log.lfEscapement = log.lfOrientation = 900;
    const HFONT turned = CreateFontIndirectW(&log);
    ChangeCounter counter;
    font.OnChange = TNotifyEvent(&counter, &ChangeCounter::Changed);
    font.SetHandle(turned);
    EXPECT_EQ(counter.changes, 1);
    EXPECT_EQ(font.Handle(), turned);
    EXPECT_EQ(font.Orientation(), 900);
    EXPECT_EQ(font.Name(), "Arial");
    EXPECT_TRUE(font.Style().Contains(fsBold));
    EXPECT_EQ(GetObjectW(first, sizeof log, &log), 0); // the old handle is gone

    font.SetSize(20); // a change replaces the taken-over handle
    EXPECT_EQ(GetObjectW(turned, sizeof log, &log), 0);
    font.SetHandle(reinterpret_cast<HFONT>(std::uintptr_t(0xBAD))); // ignored
    EXPECT_EQ(font.Size(), 20);
}

TEST(Font, StoredLayoutReadsNamesAndWritesThemBack) {
    RegisterClass(TFontHolder::StaticClass());
    const char text[] = R"(object Holder: TFontHolder
  Color = clWindow
  Font.Charset = ANSI_CHARSET
  Font.Color = clSilver
  Font.Height = -32
  Font.Name = 'Arial'
  Font.Orientation = 5
  Font.Style = [fsBold, fsItalic]
end
)";
    auto *holder = static_cast<TFontHolder *>(ReadComponentText(text, nullptr));
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->Color, clWindow);
    EXPECT_EQ(holder->Font->Color(), clSilver);
    EXPECT_EQ(holder->Font->Charset(), ANSI_CHARSET);
    EXPECT_EQ(holder->Font->Size(), 24);
    EXPECT_EQ(holder->Font->Name(), "Arial");
    EXPECT_EQ(holder->Font->Style(), (TFontStyles{fsBold, fsItalic}));
    EXPECT_EQ(holder->Font->Orientation(), 5);
    EXPECT_EQ(WriteComponentText(*holder), text);
    Free(holder);

    EXPECT_THROW(
        Free(ReadComponentText("object H: TFontHolder\n  Color = clNoSuch\nend\n", nullptr)),
        EReadError);
}

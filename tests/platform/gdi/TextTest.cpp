#include "platform/gdi/Text.h"
#include "platform/gdi/ContextCalls.h"
#include "platform/gdi/DrawingObjects.h"
#include "platform/gdi/LogFont.h"
#include "tests/platform/gdi/GdiFixture.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>
#include <gtest/gtest.h>

using namespace platform;

namespace {

LOGFONTW Describe(const char16_t *face, int height, int escapement = 0) {
    LOGFONTW log;
    log.lfHeight = height;
    log.lfEscapement = log.lfOrientation = escapement;
    std::copy_n(face, std::char_traits<char16_t>::length(face), log.lfFaceName);
    return log;
}

// The metrics of the installed family at a character height, measured without the calls.
QFontMetrics Expected(const char *family, int pixels) {
    QFont font(family);
    font.setPixelSize(pixels);
    return QFontMetrics(font);
}

} // namespace

TEST(Text, FaceNamesMapToInstalledFamilies) {
    struct Case {
        const char16_t *face;
        const char *family;
    };
    for (Case k : {Case{u"Arial", "Liberation Sans"}, Case{u"tahoma", "DejaVu Sans"},
                   Case{u"MS Sans Serif", "DejaVu Sans"}}) {
        const QFont font = QtFontOf(Describe(k.face, -16));
        EXPECT_EQ(QFontInfo(font).family().toStdString(), k.family);
        EXPECT_EQ(QFontInfo(font).pixelSize(), 16);
    }
    // A positive height asks for the cell, not the character.
    const QFont cell = QtFontOf(Describe(u"Arial", 20));
    EXPECT_NEAR(QFontMetrics(cell).height(), 20, 1);
}

TEST(Text, CalcRectMeasuresOneLineInTheSelectedFont) {
    ImageContext c;
    const LOGFONTW log = Describe(u"Arial", -16);
    HFONT font = CreateFontIndirectW(&log);
    HGDIOBJ stock = SelectObject(c.dc, font);
    EXPECT_EQ(stock, GetStockObject(DEFAULT_GUI_FONT));
    const QFontMetrics metrics = Expected("Liberation Sans", 16);

    TRect r = Rect(0, 0, 1000, 100);
    const int height = DrawTextW(c.dc, u"Brevanto", -1, &r, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(r.Right, metrics.horizontalAdvance("Brevanto"));
    EXPECT_EQ(height, metrics.height());
    EXPECT_EQ(r.Bottom, metrics.height());
    EXPECT_EQ(c.Ink(), QRect()); // measuring draws nothing

    TSize size;
    EXPECT_TRUE(GetTextExtentPoint32W(c.dc, u"Brevanto", 8, &size));
    EXPECT_EQ(size, (TSize{r.Right, height}));
    // Mnemonic marks take no room; "&&" is one ampersand.
    TRect marked = Rect(0, 0, 1000, 100);
    DrawTextW(c.dc, u"&Start && Stop", -1, &marked, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(marked.Right, metrics.horizontalAdvance("Start & Stop"));
    // Two lines, the wider one counts.
    TRect two = Rect(5, 5, 1000, 100);
    EXPECT_EQ(DrawTextW(c.dc, u"ab\r\nlonger", -1, &two, DT_CALCRECT), 2 * metrics.height());
    EXPECT_EQ(two.Right, 5 + metrics.horizontalAdvance("longer"));
    TRect empty = Rect(3, 3, 50, 50);
    EXPECT_EQ(DrawTextW(c.dc, u"", -1, &empty, DT_CALCRECT | DT_SINGLELINE), 0);
    EXPECT_EQ(empty, Rect(3, 3, 3, 3));
    // Deleted while selected, the font stays in use until it is replaced.
    EXPECT_TRUE(DeleteObject(font));
    EXPECT_TRUE(GetTextExtentPoint32W(c.dc, u"Brevanto", 8, &size));
    EXPECT_EQ(size.cx, metrics.horizontalAdvance("Brevanto"));
    EXPECT_EQ(SelectObject(c.dc, stock), font);
}

TEST(Text, SingleLineIsAlignedAndClippedToItsRectangle) {
    struct Case {
        uint32_t format;
        int left, right; // where the ink's horizontal middle may lie
    };
    const Case cases[] = {
        {DT_LEFT, 10, 60},
        {DT_CENTER, 95, 105},
        {DT_RIGHT, 140, 190},
    };
    const LOGFONTW log = Describe(u"Arial", -16);
    for (const Case &k : cases) {
        ImageContext c(200, 60);
        HFONT font = CreateFontIndirectW(&log);
        SelectObject(c.dc, font);
        SetBkMode(c.dc, TRANSPARENT);
        TRect r = Rect(10, 10, 190, 50);
        const int result =
            DrawTextW(c.dc, u"Sine Wave", -1, &r, k.format | DT_SINGLELINE | DT_VCENTER);
        const QRect ink = c.Ink();
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GE(ink.center().x(), k.left) << k.format;
        EXPECT_LE(ink.center().x(), k.right) << k.format;
        EXPECT_NEAR(ink.center().y(), 30, 3) << k.format;
        EXPECT_EQ(result, (40 - Expected("Liberation Sans", 16).height()) / 2 +
                              Expected("Liberation Sans", 16).height());
        DeleteObject(font);
    }
    // Text wider than its rectangle stays inside it.
    ImageContext c(200, 60);
    SetBkMode(c.dc, TRANSPARENT);
    TRect narrow = Rect(20, 10, 40, 50);
    DrawTextW(c.dc, u"WWWWWWWWWW", -1, &narrow, DT_SINGLELINE);
    EXPECT_TRUE(QRect(20, 10, 20, 40).contains(c.Ink()));
}

TEST(Text, WordBreakKeepsTheSpacesWithinALine) {
    ImageContext c;
    const LOGFONTW log = Describe(u"Arial", -20);
    HFONT font = CreateFontIndirectW(&log);
    SelectObject(c.dc, font);
    const QFontMetrics metrics = Expected(InstalledFontFamily("Arial"), 20);
    const auto advance = [&](const char *text) { return metrics.horizontalAdvance(text); };
    struct Case {
        const char16_t *text;
        int width;          // of the rectangle given
        int lines;          // laid out
        const char *widest; // line
    };
    const Case cases[] = {
        {u"aa  bb", 1000, 1, "aa  bb"},          // both spaces drawn
        {u"  aa", 1000, 1, "  aa"},              // leading spaces indent
        {u"aa   bb", advance("aa  b"), 2, "aa"}, // spaces at a break are dropped
        {u"x\n  yy", 1000, 2, "  yy"},           // each paragraph keeps its indent
    };
    for (const Case &wrap : cases) {
        TRect r = Rect(0, 0, wrap.width, 100);
        const int height = DrawTextW(c.dc, wrap.text, -1, &r, DT_CALCRECT | DT_WORDBREAK);
        EXPECT_EQ(height, wrap.lines * metrics.height()) << wrap.widest;
        EXPECT_EQ(r.Right, advance(wrap.widest)) << wrap.widest;
    }
    DeleteObject(font);
}

TEST(Text, TheMnemonicIsUnderlined) {
    struct Case {
        const char16_t *text;
        uint32_t format;
        const char16_t *underlinedBefore; // the text left of the underlined character
        const char16_t *underlinedCharacter;
    };
    const Case cases[] = {
        {u"&Hz", DT_SINGLELINE, u"", u"H"},
        {u"H&z", DT_SINGLELINE, u"H", u"z"},
        {u"&H&z", DT_SINGLELINE, u"H", u"z"},       // the last mark counts
        {u"H&&z", DT_SINGLELINE, nullptr, nullptr}, // "&&" marks nothing
        {u"&Hz", DT_SINGLELINE | DT_NOPREFIX, nullptr, nullptr},
        {u"x\nH&z", 0, u"H", u"z"}, // on the line it is on
    };
    for (const Case &text : cases) {
        ImageContext c(120, 60);
        const LOGFONTW log = Describe(u"Arial", -20);
        HFONT font = CreateFontIndirectW(&log);
        SelectObject(c.dc, font);
        SetBkMode(c.dc, TRANSPARENT);
        TRect r = Rect(0, 0, 120, 60);
        EXPECT_GT(DrawTextW(c.dc, text.text, -1, &r, text.format), 0);
        const QFontMetrics metrics = Expected(InstalledFontFamily("Arial"), 20);
        // Below the baseline of the last line: only an underline inks there (no descenders).
        const int lines = text.format & DT_SINGLELINE ? 1 : 2;
        const int baseline = (lines - 1) * metrics.height() + metrics.ascent();
        const QRect below = c.Ink(QRect(0, baseline + 1, 120, metrics.descent()));
        if (!text.underlinedCharacter) {
            EXPECT_TRUE(below.isEmpty()) << QString::fromUtf16(text.text).toStdString();
        } else {
            const int left = metrics.horizontalAdvance(QString::fromUtf16(text.underlinedBefore));
            const int width =
                metrics.horizontalAdvance(QString::fromUtf16(text.underlinedCharacter));
            EXPECT_EQ(below.left(), left) << QString::fromUtf16(text.text).toStdString();
            EXPECT_EQ(below.width(), width) << QString::fromUtf16(text.text).toStdString();
        }
        DeleteObject(font);
    }
}

TEST(Text, OpaqueBackgroundFillsTheTextCell) {
    ImageContext c(100, 40);
    SetBkColor(c.dc, 0x0000FF);
    SetTextColor(c.dc, 0xFFFFFF);
    EXPECT_TRUE(TextOutW(c.dc, 10, 10, u"Stop", 4));
    EXPECT_EQ(c.Pixel(11, 11), 0xFF0000u); // red behind the text
    EXPECT_EQ(c.Pixel(5, 5), 0xFFFFFFu);
}

TEST(Text, EscapementTurnsTheLineAboutItsStart) {
    struct Case {
        int escapement;
        bool upward;
    };
    for (Case k : {Case{900, true}, Case{-900, false}}) {
        ImageContext c(100, 200);
        LOGFONTW log = Describe(u"Arial", -16);
        HFONT plain = CreateFontIndirectW(&log);
        LOGFONTW read;
        EXPECT_EQ(GetObjectW(plain, sizeof read, &read), int(sizeof read));
        read.lfEscapement = read.lfOrientation = k.escapement;
        HFONT turned = CreateFontIndirectW(&read);
        SelectObject(c.dc, turned);
        SetBkMode(c.dc, TRANSPARENT);
        TSize extent;
        GetTextExtentPoint32W(c.dc, u"Generator", 9, &extent); // as if unturned
        EXPECT_GT(extent.cx, extent.cy);
        TextOutW(c.dc, 50, 100, u"Generator", 9);
        const QRect ink = c.Ink();
        EXPECT_GT(ink.height(), 2 * ink.width()) << k.escapement;
        if (k.upward) { // reads upward: above the start, right of it
            EXPECT_LE(ink.bottom(), 101);
            EXPECT_GE(ink.left(), 50);
            EXPECT_LE(ink.right(), 50 + extent.cy);
        } else { // reads downward: below the start, left of it
            EXPECT_GE(ink.top(), 99);
            EXPECT_LE(ink.right(), 50);
            EXPECT_GE(ink.left(), 50 - extent.cy);
        }
        EXPECT_GE(ink.height(), extent.cx - 4);
        DeleteObject(plain);
        DeleteObject(turned);
    }
}

TEST(Text, DescriptionsReadBackAndBadHandlesFail) {
    LOGFONTW log = Describe(u"Arial", -13);
    log.lfWeight = FW_BOLD;
    HFONT font = CreateFontIndirectW(&log);
    EXPECT_EQ(GetObjectW(font, 0, nullptr), int(sizeof(LOGFONTW)));
    LOGFONTW back;
    EXPECT_EQ(GetObjectW(font, sizeof back, &back), int(sizeof back));
    EXPECT_EQ(back.lfHeight, -13);
    EXPECT_EQ(back.lfWeight, FW_BOLD);
    EXPECT_EQ(std::u16string(back.lfFaceName), u"Arial");
    int32_t head = 0;
    EXPECT_EQ(GetObjectW(font, 4, &head), 4); // a short buffer takes only what fits
    EXPECT_EQ(head, -13);
    // A face name without terminator is cut, never read past the record.
    std::fill(std::begin(log.lfFaceName), std::end(log.lfFaceName), u'x');
    HFONT unterminated = CreateFontIndirectW(&log);
    EXPECT_EQ(GetObjectW(unterminated, sizeof back, &back), int(sizeof back));
    EXPECT_EQ(std::u16string(back.lfFaceName).size(), std::size_t(LF_FACESIZE - 1));

    EXPECT_TRUE(DeleteObject(font));
    EXPECT_TRUE(DeleteObject(unterminated));
    EXPECT_EQ(GetObjectW(font, sizeof back, &back), 0);
    EXPECT_EQ(CreateFontIndirectW(nullptr), nullptr);
    ImageContext c;
    EXPECT_EQ(SelectObject(c.dc, font), nullptr);
    TRect r = Rect(0, 0, 10, 10);
    EXPECT_EQ(DrawTextW(nullptr, u"x", 1, &r, 0), 0);
    EXPECT_EQ(DrawTextW(c.dc, nullptr, 1, &r, 0), 0);
    EXPECT_EQ(DrawTextW(c.dc, u"x", -2, &r, 0), 0);
    TSize size;
    EXPECT_FALSE(GetTextExtentPoint32W(c.dc, u"x", -1, &size));
    EXPECT_FALSE(TextOutW(reinterpret_cast<HDC>(font), 0, 0, u"x", 1));
}

// Fonts and text: families found as installed or by alias, measuring by the font's metrics
// with a padding on each side, and drawing within the layout rectangle.

#include "platform/gdiplus/TextCache.h"
#include "platform/gdiplus/TextLayout.h"
#include "tests/platform/gdiplus/GdiplusFixture.h"
#include "tests/support/Watchdog.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRect>
#include <QRectF>
#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace platform {
namespace {

/// The padding on each side of a measured line of the 12-point test font, as measured on the
/// pinned face: "Hello" measures 41.76 pixels beside an advance of 36.42.
constexpr double kPadding = 2.67;

/// The inked (not white) pixels of a picture given as rows of '#' and '.'.
QRect InkOf(const std::vector<std::string> &rows) {
    QRect ink;
    for (int y = 0; y < int(rows.size()); ++y)
        for (int x = 0; x < int(rows[size_t(y)].size()); ++x)
            if (rows[size_t(y)][size_t(x)] == '#')
                ink |= QRect(x, y, 1, 1);
    return ink;
}

class GdipText : public GdiplusTest {
protected:
    void SetUp() override {
        GdiplusTest::SetUp();
        MakeCanvas(200, 60);
        ASSERT_EQ(Ok, GdipCreateFontFamilyFromName(u"Arial", nullptr, &family));
        ASSERT_EQ(Ok, GdipCreateFont(family, 12, FontStyleRegular, UnitPoint, &font));
    }
    void TearDown() override {
        GdipDeleteFont(font);
        GdipDeleteFontFamily(family);
        GdiplusTest::TearDown();
    }

    GpRectF Measure(const std::u16string &text, int length = -1, GpRectF layout = {0, 0, 0, 0},
                    GpStringFormat *format = nullptr, int *lines = nullptr) {
        GpRectF box{};
        EXPECT_EQ(Ok, GdipMeasureString(graphics, text.c_str(), length, font, &layout, format, &box,
                                        nullptr, lines));
        return box;
    }

    /// The metrics of the same font (12 pt = 16 px at 96 pixels per inch).
    static QFontMetricsF Metrics() {
        QFont qfont("Liberation Sans");
        qfont.setPointSizeF(12);
        return QFontMetricsF(qfont);
    }

    GpFontFamily *family = nullptr;
    GpFont *font = nullptr;
};

TEST_F(GdipText, FamiliesAreFoundByNameOrAliasAndNeverSubstituted) {
    struct Case {
        const char16_t *name;
        Status expected;
    };
    const Case cases[] = {{u"Arial", Ok},           {u"arial", Ok},
                          {u"DEJAVU SANS", Ok},     {u"Tahoma", Ok},
                          {u"Times New Roman", Ok}, {u"No Such Typeface", FontFamilyNotFound}};
    for (const Case &c : cases) {
        GpFontFamily *found = nullptr;
        EXPECT_EQ(c.expected, GdipCreateFontFamilyFromName(c.name, nullptr, &found))
            << std::string(c.name, c.name + std::char_traits<char16_t>::length(c.name));
        if (found)
            GdipDeleteFontFamily(found);
    }
}

TEST_F(GdipText, MeasuresByTheFontsMetricsWithPadding) {
    const QFontMetricsF metrics = Metrics();
    const GpRectF box = Measure(u"Hello");
    EXPECT_NEAR(metrics.horizontalAdvance("Hello") + 2 * kPadding, box.Width, 0.5);
    EXPECT_NEAR(metrics.lineSpacing(), box.Height, 0.5);
    EXPECT_FLOAT_EQ(0, box.X);
    EXPECT_FLOAT_EQ(0, box.Y);
    // Two lines take twice the line spacing.
    EXPECT_NEAR(2 * metrics.lineSpacing(), Measure(u"Hello\nWorld").Height, 0.5);
}

TEST_F(GdipText, TrailingSpacesAreLeftOutUnlessMeasured) {
    const float plain = Measure(u"Hi").Width;
    EXPECT_FLOAT_EQ(plain, Measure(u"Hi   ").Width);
    GpStringFormat *format = nullptr;
    ASSERT_EQ(Ok, GdipCreateStringFormat(StringFormatFlagsMeasureTrailingSpaces, 0, &format));
    EXPECT_GT(Measure(u"Hi   ", -1, {0, 0, 0, 0}, format).Width, plain + 5);
    GdipDeleteStringFormat(format);
}

TEST_F(GdipText, LengthsCountCodeUnitsAndAreClampedToTheString) {
    EXPECT_FLOAT_EQ(Measure(u"Hel").Width, Measure(u"Hello", 3).Width);
    EXPECT_FLOAT_EQ(Measure(u"Hello").Width, Measure(u"Hello", 500).Width);
}

TEST_F(GdipText, EmptyTextMeasuresNoLinesAtTheLayoutOrigin) {
    const GpRectF layout{5, 7, 100, 40};
    const struct {
        const char16_t *text;
        int length;
    } cases[] = {{u"", 0}, {u"", -1}, {u"abc", 0}};
    for (const auto &c : cases) {
        GpRectF box{1, 2, 3, 4};
        int fitted = -1, lines = -1;
        ASSERT_EQ(Ok, GdipMeasureString(graphics, c.text, c.length, font, &layout, nullptr, &box,
                                        &fitted, &lines));
        EXPECT_EQ((std::vector<float>{5, 7, 0, 0}),
                  (std::vector<float>{box.X, box.Y, box.Width, box.Height}))
            << c.length;
        EXPECT_EQ(0, fitted);
        EXPECT_EQ(0, lines);
    }
}

TEST_F(GdipText, WrapsInTheLayoutWidthUnlessNoWrap) {
    int lines = 0;
    const GpRectF narrow{0, 0, 60, 1000};
    Measure(u"one two three four", -1, narrow, nullptr, &lines);
    EXPECT_GT(lines, 1);
    GpStringFormat *noWrap = nullptr;
    ASSERT_EQ(Ok, GdipCreateStringFormat(StringFormatFlagsNoWrap, 0, &noWrap));
    Measure(u"one two three four", -1, narrow, noWrap, &lines);
    EXPECT_EQ(1, lines);
    GdipDeleteStringFormat(noWrap);
}

TEST_F(GdipText, AlignmentPlacesTheBoxAndHotkeyPrefixesVanish) {
    GpStringFormat *format = nullptr;
    ASSERT_EQ(Ok, GdipCreateStringFormat(0, 0, &format));
    ASSERT_EQ(Ok, GdipSetStringFormatAlign(format, StringAlignmentCenter));
    ASSERT_EQ(Ok, GdipSetStringFormatLineAlign(format, StringAlignmentFar));
    const GpRectF box = Measure(u"Hello", -1, {0, 0, 200, 100}, format);
    EXPECT_NEAR(100, box.X + box.Width / 2, 0.5);
    EXPECT_NEAR(100, box.Y + box.Height, 0.5);
    const GpRectF aroundOrigin = Measure(u"Hello", -1, {50, 50, 0, 0}, format);
    EXPECT_NEAR(50, aroundOrigin.X + aroundOrigin.Width / 2, 0.5);

    ASSERT_EQ(Ok, GdipSetStringFormatHotkeyPrefix(format, HotkeyPrefixShow));
    EXPECT_FLOAT_EQ(Measure(u"Save", -1, {0, 0, 200, 100}, format).Width,
                    Measure(u"&Save", -1, {0, 0, 200, 100}, format).Width);
    GdipDeleteStringFormat(format);
}

// The '&' rule of every caption: the last mark is underlined, "&&" and a closing '&' mark
// nothing, and a hidden prefix drops the marks without an underline.
TEST_F(GdipText, HotkeyPrefixesFollowTheOneAmpersandRule) {
    struct Drawn {
        const char16_t *text;
        int prefix;
    };
    const struct {
        Drawn drawn, same;
    } cases[] = {
        {{u"&W&M", HotkeyPrefixShow}, {u"W&M", HotkeyPrefixShow}},
        {{u"&&W", HotkeyPrefixShow}, {u"&W", HotkeyPrefixNone}},
        {{u"W&", HotkeyPrefixShow}, {u"W", HotkeyPrefixNone}},
        {{u"&W&M", HotkeyPrefixHide}, {u"WM", HotkeyPrefixNone}},
    };
    GpBrush *black = nullptr;
    ASSERT_EQ(Ok, GdipCreateSolidFill(0xFF000000, &black));
    GpStringFormat *format = nullptr;
    ASSERT_EQ(Ok, GdipCreateStringFormat(0, 0, &format));
    const auto draw = [&](const Drawn &d) {
        EXPECT_EQ(Ok, GdipGraphicsClear(graphics, 0xFFFFFFFF));
        EXPECT_EQ(Ok, GdipSetStringFormatHotkeyPrefix(format, d.prefix));
        const GpRectF box{4, 4, 190, 50};
        EXPECT_EQ(Ok, GdipDrawString(graphics, d.text, -1, font, &box, format, black));
        std::vector<ARGB> pixels;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 200; ++x)
                pixels.push_back(Pixel(x, y));
        return pixels;
    };
    for (const auto &c : cases) {
        const std::u16string name(c.drawn.text);
        SCOPED_TRACE(std::string(name.begin(), name.end()) + " prefix " +
                     std::to_string(c.drawn.prefix));
        EXPECT_TRUE(draw(c.drawn) == draw(c.same));
    }
    // The underline shows: the same text without a mark draws otherwise.
    EXPECT_FALSE(draw({u"W&M", HotkeyPrefixShow}) == draw({u"WM", HotkeyPrefixNone}));
    GdipDeleteStringFormat(format);
    GdipDeleteBrush(black);
}

TEST_F(GdipText, TextDrawnInItsMeasuredBoxLaysOutAsMeasured) {
    struct Case {
        const char16_t *text;
        const char16_t *family;
        float size;
        int style;
        int flags;
        StringAlignment align;
        StringTrimming trimming;
        GpRectF layout;
    };
    const GpRectF wide{13.3f, 7.1f, 170.9f, 40}, narrow{5.7f, 3.3f, 70, 200},
        origin{31.9f, 9.7f, 0, 0};
    const Case cases[] = {
        {u"Start", u"Arial", 9, FontStyleRegular, 0, StringAlignmentCenter, StringTrimmingNone,
         wide},
        {u"Start", u"Arial", 9, FontStyleBold, 0, StringAlignmentCenter, StringTrimmingNone, wide},
        {u"Start", u"Arial", 9, FontStyleBold, 0, StringAlignmentNear, StringTrimmingNone, origin},
        {u"&Open", u"Arial", 9, FontStyleRegular, 0, StringAlignmentFar, StringTrimmingNone, wide},
        {u"Hello world", u"Tahoma", 11.5f, FontStyleRegular, StringFormatFlagsNoWrap,
         StringAlignmentCenter, StringTrimmingEllipsisCharacter, wide},
        {u"Hi   ", u"Times New Roman", 12, FontStyleItalic, 0, StringAlignmentNear,
         StringTrimmingNone, wide},
        {u"Hi   ", u"Times New Roman", 12, FontStyleRegular, StringFormatFlagsMeasureTrailingSpaces,
         StringAlignmentFar, StringTrimmingWord, wide},
        {u"  lead and trail  ", u"DejaVu Sans", 8, FontStyleRegular,
         StringFormatFlagsMeasureTrailingSpaces | StringFormatFlagsNoWrap, StringAlignmentCenter,
         StringTrimmingNone, origin},
        {u"one two three four", u"Arial", 9, FontStyleRegular, 0, StringAlignmentCenter,
         StringTrimmingNone, narrow},
        {u"Hello wide world", u"Arial", 9, FontStyleRegular, StringFormatFlagsNoWrap,
         StringAlignmentCenter, StringTrimmingEllipsisCharacter, narrow},
        {u"Hello wide world", u"Arial", 9, FontStyleRegular, StringFormatFlagsNoWrap,
         StringAlignmentNear, StringTrimmingWord, narrow},
        {u"/a/long/path/name", u"Arial", 9, FontStyleRegular, StringFormatFlagsNoWrap,
         StringAlignmentFar, StringTrimmingEllipsisPath, narrow},
        {u"wrapped words, right aligned ", u"Tahoma", 8, FontStyleBold, 0, StringAlignmentFar,
         StringTrimmingEllipsisWord, narrow},
    };
    GpBrush *black = nullptr;
    ASSERT_EQ(Ok, GdipCreateSolidFill(0xFF000000, &black));
    for (const Case &c : cases) {
        const std::u16string name(c.text);
        SCOPED_TRACE(std::string(name.begin(), name.end()));
        GpFontFamily *face = nullptr;
        GpFont *sized = nullptr;
        GpStringFormat *format = nullptr;
        ASSERT_EQ(Ok, GdipCreateFontFamilyFromName(c.family, nullptr, &face));
        ASSERT_EQ(Ok, GdipCreateFont(face, c.size, c.style, UnitPoint, &sized));
        ASSERT_EQ(Ok, GdipCreateStringFormat(c.flags, 0, &format));
        ASSERT_EQ(Ok, GdipSetStringFormatAlign(format, c.align));
        ASSERT_EQ(Ok, GdipSetStringFormatTrimming(format, c.trimming));
        ASSERT_EQ(Ok, GdipSetStringFormatHotkeyPrefix(format, HotkeyPrefixShow));
        GpRectF box{}, again{};
        int fitted = 0, lines = 0, fittedAgain = 0, linesAgain = 0;
        ASSERT_EQ(Ok, GdipMeasureString(graphics, c.text, -1, sized, &c.layout, format, &box,
                                        &fitted, &lines));
        ASSERT_EQ(Ok, GdipMeasureString(graphics, c.text, -1, sized, &box, format, &again,
                                        &fittedAgain, &linesAgain));
        EXPECT_EQ(lines, linesAgain);
        EXPECT_EQ(fitted, fittedAgain);
        EXPECT_NEAR(box.Width, again.Width, 0.01);
        EXPECT_NEAR(box.Height, again.Height, 0.01);
        if (c.layout.Width == narrow.Width && !(c.flags & StringFormatFlagsNoWrap))
            EXPECT_GT(lines, 1) << "the narrow cases wrap";
        else
            EXPECT_EQ(1, lines);

        // Drawn unclipped, no line spills below the measured box.
        ASSERT_EQ(Ok, GdipGraphicsClear(graphics, 0xFFFFFFFF));
        ASSERT_EQ(Ok, GdipSetStringFormatFlags(format, c.flags | StringFormatFlagsNoClip));
        ASSERT_EQ(Ok, GdipDrawString(graphics, c.text, -1, sized, &box, format, black));
        int lowest = -1;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 200; ++x)
                if (Pixel(x, y) != 0xFFFFFFFF)
                    lowest = y;
        EXPECT_GE(lowest, 0);
        EXPECT_LE(lowest, box.Y + box.Height + 1);
        GdipDeleteStringFormat(format);
        GdipDeleteFont(sized);
        GdipDeleteFontFamily(face);
    }
    GdipDeleteBrush(black);
}

TEST_F(GdipText, DrawsInsideTheLayoutRectangleAndClipsToIt) {
    GpBrush *black = nullptr;
    ASSERT_EQ(Ok, GdipCreateSolidFill(0xFF000000, &black));
    const GpRectF clipped{10, 10, 12, 40};
    ASSERT_EQ(Ok, GdipDrawString(graphics, u"WWWWWW", -1, font, &clipped, nullptr, black));
    bool inked = false, spilled = false;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x) {
            const bool dark = Pixel(x, y) != 0xFFFFFFFF;
            const bool inside = x >= 10 && x < 22 && y >= 10 && y < 50;
            inked = inked || (dark && inside);
            spilled = spilled || (dark && !inside);
        }
    EXPECT_TRUE(inked);
    EXPECT_FALSE(spilled);
    GdipDeleteBrush(black);
}

TEST_F(GdipText, DirectionFlagsPlaceAndTurnTheLines) {
    // Vertical lines run down with the glyphs' tops facing right; the columns read left to
    // right unless right-to-left. Right-to-left lines start at the far end.
    const QFontMetricsF metrics = Metrics();
    const double line = metrics.lineSpacing();
    const double hello = metrics.horizontalAdvance("Hello") + 2 * kPadding;
    // Hebrew reads right to left within any line.
    const QString mixed = QString::fromUtf16(u"\u05e9\u05dc\u05d5\u05dd abc");
    const double mixedWidth = metrics.horizontalAdvance(mixed) + 2 * kPadding;
    const int rtl = StringFormatFlagsDirectionRightToLeft,
              vertical = StringFormatFlagsDirectionVertical;
    const struct {
        int flags;
        const char16_t *text;
        StringAlignment lineAlign;
        double left, top, width, height;
    } cases[] = {
        {0, u"Hello", StringAlignmentNear, 10, 20, hello, line},
        {rtl, u"Hello", StringAlignmentNear, 210 - hello, 20, hello, line},
        {vertical, u"Hello", StringAlignmentNear, 10, 20, line, hello},
        {vertical, u"Hello", StringAlignmentFar, 210 - line, 20, line, hello},
        {vertical | rtl, u"Hello", StringAlignmentNear, 210 - line, 20, line, hello},
        {vertical, u"Hello\nHello", StringAlignmentNear, 10, 20, 2 * line, hello},
        {0, u"\u05e9\u05dc\u05d5\u05dd abc", StringAlignmentNear, 10, 20, mixedWidth, line},
        {rtl, u"\u05e9\u05dc\u05d5\u05dd abc", StringAlignmentNear, 210 - mixedWidth, 20,
         mixedWidth, line},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.flags);
        GpStringFormat *format = nullptr;
        ASSERT_EQ(Ok, GdipCreateStringFormat(c.flags, 0, &format));
        ASSERT_EQ(Ok, GdipSetStringFormatLineAlign(format, c.lineAlign));
        const GpRectF box = Measure(c.text, -1, {10, 20, 200, 100}, format);
        EXPECT_NEAR(c.left, box.X, 0.5);
        EXPECT_NEAR(c.top, box.Y, 0.5);
        EXPECT_NEAR(c.width, box.Width, 0.5);
        EXPECT_NEAR(c.height, box.Height, 0.5);
        GdipDeleteStringFormat(format);
    }
}

TEST_F(GdipText, DirectionFlagsTurnAndReorderTheDrawnText) {
    GpBrush *black = nullptr;
    ASSERT_EQ(Ok, GdipCreateSolidFill(0xFF000000, &black));
    // The ink's extent, and the mean column of the ink above the middle row (tall glyphs).
    const auto ink = [&](int flags, const char16_t *text) {
        GdipGraphicsClear(graphics, 0xFFFFFFFF);
        GpStringFormat *format = nullptr;
        EXPECT_EQ(Ok, GdipCreateStringFormat(flags, 0, &format));
        const GpRectF layout{0, 0, 200, 60};
        EXPECT_EQ(Ok, GdipDrawString(graphics, text, -1, font, &layout, format, black));
        GdipDeleteStringFormat(format);
        QRect extent;
        double tallSum = 0;
        int tall = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 200; ++x)
                if (Pixel(x, y) != 0xFFFFFFFF) {
                    extent |= QRect(x, y, 1, 1);
                    if (y < 9) {
                        tallSum += x;
                        ++tall;
                    }
                }
        return std::pair{extent, tall ? tallSum / tall : -1.0};
    };
    // "A" then dots: left to right the tall glyph leads; right to left the trailing dots take
    // the line's direction and stand before it, and the line ends at the right edge.
    const auto [ltr, ltrTall] = ink(0, u"A.....");
    const auto [rtl, rtlTall] = ink(StringFormatFlagsDirectionRightToLeft, u"A.....");
    EXPECT_LT(ltr.right(), 100);
    EXPECT_LT(ltrTall, ltr.center().x());
    EXPECT_GT(rtl.left(), 100);
    EXPECT_GT(rtlTall, rtl.center().x());
    EXPECT_NEAR(ltr.width(), rtl.width(), 1);
    // Vertical: the same line stands on end at the left.
    const auto [turned, unused] = ink(StringFormatFlagsDirectionVertical, u"WWW");
    const auto [upright, unused2] = ink(0, u"WWW");
    EXPECT_LT(turned.left(), 20);
    EXPECT_NEAR(upright.width(), turned.height(), 2);
    EXPECT_NEAR(upright.height(), turned.width(), 2);
    GdipDeleteBrush(black);
}

TEST_F(GdipText, LineLimitLaysOutWholeLinesOnly) {
    const double line = Metrics().lineSpacing();
    const struct {
        int flags;
        double height;
        int lines, fitted;
    } cases[] = {
        {0, 2.5 * line, 3, 5},                          // the last line shows in part
        {StringFormatFlagsLineLimit, 2.5 * line, 2, 3}, // "a\nb"
        {StringFormatFlagsLineLimit, 3 * line, 3, 5},
        {StringFormatFlagsLineLimit, 0.5 * line, 0, 0},
        {StringFormatFlagsLineLimit | StringFormatFlagsDirectionVertical, 2.5 * line, 2, 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.height);
        GpStringFormat *format = nullptr;
        ASSERT_EQ(Ok, GdipCreateStringFormat(c.flags, 0, &format));
        const bool vertical = c.flags & StringFormatFlagsDirectionVertical;
        const GpRectF layout{0, 0, vertical ? float(c.height) : 100,
                             vertical ? 100 : float(c.height)};
        GpRectF box{};
        int fitted = -1, lines = -1;
        EXPECT_EQ(Ok, GdipMeasureString(graphics, u"a\nb\nc", -1, font, &layout, format, &box,
                                        &fitted, &lines));
        EXPECT_EQ(c.lines, lines);
        EXPECT_EQ(c.fitted, fitted);
        EXPECT_NEAR(std::min(c.height, line * c.lines), vertical ? box.Width : box.Height, 0.5);
        GdipDeleteStringFormat(format);
    }
}

TEST_F(GdipText, NoFontFallbackShowsTheFontsOwnMissingGlyph) {
    // A snowman is not in the face the alias names, but a fallback face has one.
    GpBrush *black = nullptr;
    ASSERT_EQ(Ok, GdipCreateSolidFill(0xFF000000, &black));
    const auto drawn = [&](int flags) {
        GdipGraphicsClear(graphics, 0xFFFFFFFF);
        GpStringFormat *format = nullptr;
        EXPECT_EQ(Ok, GdipCreateStringFormat(flags, 0, &format));
        const GpRectF at{0, 0, 0, 0};
        EXPECT_EQ(Ok, GdipDrawString(graphics, u"\u2603", -1, font, &at, format, black));
        GdipDeleteStringFormat(format);
        std::vector<std::string> rows;
        for (int y = 0; y < 30; ++y) {
            std::string row;
            for (int x = 0; x < 30; ++x)
                row += Pixel(x, y) == 0xFFFFFFFF ? '.' : '#';
            rows.push_back(row);
        }
        return rows;
    };
    QFont face("Liberation Sans");
    face.setStyleStrategy(QFont::NoFontMerging);
    ASSERT_FALSE(QFontMetricsF(face).inFont(QChar(0x2603)));
    const double baseline = Metrics().ascent();

    // Without fallback: the face's missing-glyph box, an outline inside the em box after the
    // padding, hollow within.
    const std::vector<std::string> missing = drawn(StringFormatFlagsNoFontFallback);
    const QRect box = InkOf(missing);
    EXPECT_GE(box.width(), 6);
    EXPECT_GE(box.height(), 8);
    EXPECT_TRUE(QRectF(kPadding, baseline - 16, 16, 16).contains(QRectF(box)))
        << box.x() << "," << box.y();
    const QRect hollow = box.adjusted(2, 2, -2, -2);
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const bool edge = !box.adjusted(1, 1, -1, -1).contains(x, y);
            if (edge || hollow.contains(x, y)) {
                EXPECT_EQ(edge ? '#' : '.', missing[size_t(y)][size_t(x)]) << x << "," << y;
            }
        }

    // With fallback: another face's snowman on the same line, inked where the box is hollow.
    const std::vector<std::string> fallback = drawn(0);
    const QRect ink = InkOf(fallback);
    EXPECT_GE(ink.height(), 8);
    EXPECT_TRUE(QRectF(0, 0, 30, Metrics().lineSpacing()).contains(QRectF(ink)));
    bool inkedWithin = false;
    for (int y = hollow.top(); y <= hollow.bottom(); ++y)
        for (int x = hollow.left(); x <= hollow.right(); ++x)
            inkedWithin = inkedWithin || fallback[size_t(y)][size_t(x)] == '#';
    EXPECT_TRUE(inkedWithin);
    GdipDeleteBrush(black);
}

// Text work is remembered between calls on the GUI thread, never on others: each drawing, made
// after all the others, must match the same drawing made afresh on another thread.
TEST_F(GdipText, RememberedTextDrawsAsTextDrawnAfresh) {
    struct Case {
        float size;
        int style;
        TextRenderingHint hint;
        int hotkeyPrefix;
        GpRectF layout;
    };
    const GpRectF wide{4, 4, 190, 50}, narrow{4, 4, 50, 50};
    const Case cases[] = {
        {12, FontStyleRegular, TextRenderingHintAntiAlias, HotkeyPrefixNone, wide},
        {13, FontStyleRegular, TextRenderingHintAntiAlias, HotkeyPrefixNone, wide},
        {12, FontStyleBold, TextRenderingHintAntiAlias, HotkeyPrefixNone, wide},
        {12, FontStyleRegular, TextRenderingHintSingleBitPerPixel, HotkeyPrefixNone, wide},
        {12, FontStyleRegular, TextRenderingHintAntiAlias, HotkeyPrefixShow, wide},
        {12, FontStyleRegular, TextRenderingHintAntiAlias, HotkeyPrefixNone, narrow},
    };
    GpBrush *black = nullptr;
    ASSERT_EQ(Ok, GdipCreateSolidFill(0xFF000000, &black));
    const auto draw = [&](const Case &c) {
        GpFont *sized = nullptr;
        GpStringFormat *format = nullptr;
        EXPECT_EQ(Ok, GdipCreateFont(family, c.size, c.style, UnitPoint, &sized));
        EXPECT_EQ(Ok, GdipCreateStringFormat(0, 0, &format));
        EXPECT_EQ(Ok, GdipSetStringFormatHotkeyPrefix(format, c.hotkeyPrefix));
        EXPECT_EQ(Ok, GdipSetTextRenderingHint(graphics, c.hint));
        EXPECT_EQ(Ok, GdipGraphicsClear(graphics, 0xFFFFFFFF));
        EXPECT_EQ(Ok, GdipDrawString(graphics, u"&Level 50", -1, sized, &c.layout, format, black));
        GdipDeleteStringFormat(format);
        GdipDeleteFont(sized);
        std::vector<ARGB> pixels;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 200; ++x)
                pixels.push_back(Pixel(x, y));
        return pixels;
    };
    for (const Case &c : cases)
        draw(c);
    for (const Case &c : cases) {
        std::vector<ARGB> afresh;
        std::thread([&] { afresh = draw(c); }).join();
        EXPECT_EQ(afresh, draw(c)) << "size " << c.size << " style " << c.style << " hint "
                                   << c.hint << " width " << c.layout.Width;
    }
    GdipDeleteBrush(black);
}

TEST_F(GdipText, MeasuringOffTheGuiThreadMatchesTheGuiThread) {
    const GpRectF layout{0, 0, 60, 100};
    const GpRectF here = Measure(u"one two three", -1, layout);
    GpRectF there{};
    std::thread([&] { there = Measure(u"one two three", -1, layout); }).join();
    EXPECT_FLOAT_EQ(here.Width, there.Width);
    EXPECT_FLOAT_EQ(here.Height, there.Height);
}

TEST_F(GdipText, WrappedRightToLeftWordsBreakInLayoutsNarrowerThanAWord) {
    // Joined letters make a shorter cut of an Arabic word no narrower, which once sent the
    // breaking of a line back and forth between two cuts for ever.
    Watchdog watchdog(std::chrono::seconds(120), "right-to-left words in narrow layouts");
    const std::u16string text = u"\u0645\u0631\u062d\u0628\u0627 \u0628\u0627\u0644\u0639\u0627"
                                u"\u0644\u0645";
    GpBrush *black = nullptr;
    ASSERT_EQ(Ok, GdipCreateSolidFill(0xFF000000, &black));
    for (const int flags : {0, StringFormatFlagsDirectionRightToLeft})
        for (int width = 5; width <= 40; ++width) {
            SCOPED_TRACE(testing::Message() << "flags " << flags << ", width " << width);
            GpStringFormat *format = nullptr;
            ASSERT_EQ(Ok, GdipCreateStringFormat(flags, 0, &format));
            const GpRectF layout{0, 0, float(width), 1000};
            GpRectF box{};
            int fitted = -1, lines = -1;
            ASSERT_EQ(Ok, GdipMeasureString(graphics, text.c_str(), -1, font, &layout, format, &box,
                                            &fitted, &lines));
            EXPECT_EQ(int(text.size()), fitted) << "every letter is placed";
            EXPECT_GE(lines, 2);
            EXPECT_LE(lines, int(text.size()));
            EXPECT_EQ(Ok, GdipDrawString(graphics, text.c_str(), -1, font, &layout, format, black));
            GdipDeleteStringFormat(format);
        }
    GdipDeleteBrush(black);
}

TEST_F(GdipText, WrappedTextLaysOutOnlyTheLinesThatCanShow) {
    // Ten million characters wrapped into a rectangle two lines deep: once every line was laid
    // out, a minute and a half per call. Only the lines starting inside it show, or under the
    // line limit those wholly inside; centred or far-aligned, the middle or the last ones, the
    // others only counted; without a height or unclipped, every line. The work is counted, so
    // a call that lays out too much fails however fast it is; the watchdog only ends a hang.
    Watchdog watchdog(std::chrono::seconds(120), "huge wrapped text");
    std::u16string huge, paragraphs;
    while (huge.size() < 10'000'000)
        huge += u"lorem ipsum dolor ";
    const std::u16string million = huge.substr(0, 1'000'000), shorter = huge.substr(0, 1000),
                         longer = huge.substr(0, 20'000);
    for (int i = 0; i < 100'000; ++i)
        paragraphs += i == 0 ? u"lorem ipsum" : u"\nlorem ipsum";
    const int rtl = StringFormatFlagsDirectionRightToLeft,
              vertical = StringFormatFlagsDirectionVertical, limit = StringFormatFlagsLineLimit,
              noClip = StringFormatFlagsNoClip, noWrap = StringFormatFlagsNoWrap;
    const StringAlignment near = StringAlignmentNear, center = StringAlignmentCenter,
                          far = StringAlignmentFar;
    struct Case {
        const std::u16string *text;
        int flags;
        GpRectF layout;
        StringAlignment lineAlign;
        int lines; // lines filled; 0: every line, as many as the text has in the layout's width
        bool everyLineShows = false;
    };
    const Case cases[] = {
        {&huge, 0, {0, 0, 100, 20}, near, 2},
        {&huge, rtl, {0, 0, 100, 20}, near, 2},
        {&huge, vertical, {0, 0, 20, 100}, near, 2},
        {&huge, limit, {0, 0, 100, 20}, near, 1},
        {&huge, limit | noClip, {0, 0, 100, 20}, near, 1},
        {&huge, limit, {0, 0, 100, 20}, center, 1},
        {&million, 0, {0, 0, 100, 20}, center, 0},
        {&million, 0, {0, 0, 100, 20}, far, 0},
        {&million, vertical, {0, 0, 20, 100}, center, 0},
        {&million, vertical | rtl, {0, 0, 20, 100}, far, 0},
        {&paragraphs, 0, {0, 0, 100, 20}, center, 100'000},
        {&paragraphs, noWrap, {0, 0, 100, 20}, far, 100'000},
        {&shorter, 0, {0, 0, 100, 0}, near, 0, true},
        {&shorter, noClip, {0, 0, 100, 20}, near, 0, true},
        {&shorter, 0, {0, 0, 100, 20}, center, 0, true},
        {&shorter, vertical, {0, 0, 20, 100}, far, 0, true},
        {&longer, 0, {0, 0, 100, 0}, near, 0, true},
        {&longer, 0, {0, 0, 100, 20}, center, 0},
        {&longer, vertical, {0, 0, 20, 100}, far, 0},
    };
    GpBrush *black = nullptr;
    ASSERT_EQ(Ok, GdipCreateSolidFill(0xFF000000, &black));
    std::map<const std::u16string *, int> everyLine;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.text->size() << " characters, flags " << c.flags << ", " << c.layout.Width
                     << " x " << c.layout.Height << ", line alignment " << c.lineAlign);
        GpStringFormat *format = nullptr;
        ASSERT_EQ(Ok, GdipCreateStringFormat(c.flags, 0, &format));
        ASSERT_EQ(Ok, GdipSetStringFormatLineAlign(format, c.lineAlign));
        const gdiplus::LayoutWork before = gdiplus::LayoutWorkDone();
        GpRectF box{};
        int fitted = -1, lines = -1;
        ASSERT_EQ(Ok, GdipMeasureString(graphics, c.text->c_str(), -1, font, &c.layout, format,
                                        &box, &fitted, &lines));
        EXPECT_EQ(Ok,
                  GdipDrawString(graphics, c.text->c_str(), -1, font, &c.layout, format, black));
        const gdiplus::LayoutWork after = gdiplus::LayoutWorkDone();
        // Two or three lines show, and breaking looks a few lines past them to settle them.
        EXPECT_LE(after.lines - before.lines, c.everyLineShows ? size_t(lines) : 8);
        EXPECT_LE(after.units - before.units, c.everyLineShows ? c.text->size() : 8'000);
        if (c.lines > 0) {
            EXPECT_EQ(c.lines, lines);
        }
        // The first lines show: what they hold fits; else every line counts, and so does the
        // text it holds.
        const bool firstShow = (c.lineAlign == near && !c.everyLineShows) || (c.flags & limit);
        if (firstShow) {
            EXPECT_GT(fitted, 0);
            EXPECT_LT(fitted, 40 * c.lines);
        } else {
            EXPECT_EQ(int(c.text->size()), fitted);
        }
        if (c.lines == 0) {
            EXPECT_GT(lines, int(c.text->size()) / 40);
            int &expected = everyLine[c.text];
            EXPECT_TRUE(expected == 0 || expected == lines) << "as many lines either way";
            expected = lines;
        }
        GdipDeleteStringFormat(format);
    }
    GdipDeleteBrush(black);
}

TEST_F(GdipText, CountedLinesOfALongTextAreTheLinesOfItsFullLayout) {
    // Centred or far-aligned, a long text shows the middle or the last of its lines, counted
    // without laying them out. Counted by the summed advances of single characters, kerned or
    // joined text came out with other lines (171 in place of 152 for the kerned Latin in
    // Tahoma, 179 in place of 119 for the Arabic), and showed other text than its full layout.
    const struct {
        const char *name;
        std::u16string words;
    } texts[] = {
        {"kerned Latin", u"AVAWAY To Ty Wa Yo LT "},
        {"Arabic", u"\u0645\u0631\u062d\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645 "},
        {"Hebrew", u"\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd "},
        {"Japanese", u"\u65e5\u672c\u8a9e\u306e\u6587\u7ae0\u3067\u3059\u3002"},
        {"plain words", u"lorem ipsum dolor "},
    };
    const GpRectF area{0, 0, 300, 60};
    const QRectF layout(0, 0, 300, 60);
    for (const char16_t *familyName : {u"Arial", u"Tahoma"})
        for (const auto &t : texts)
            for (const StringAlignment align : {StringAlignmentCenter, StringAlignmentFar}) {
                SCOPED_TRACE(testing::Message() << t.name << ", family "
                                                << QString::fromUtf16(familyName).toStdString()
                                                << ", line alignment " << align);
                GpFontFamily *named = nullptr;
                GpFont *sized = nullptr;
                ASSERT_EQ(Ok, GdipCreateFontFamilyFromName(familyName, nullptr, &named));
                ASSERT_EQ(Ok, GdipCreateFont(named, 12, FontStyleRegular, UnitPoint, &sized));
                const QFont qfont = gdiplus::SurfaceFont(*sized, true);
                QString text;
                while (text.size() < 5000)
                    text += QString::fromStdU16String(t.words);
                text.truncate(5000);
                GpStringFormat *format = nullptr;
                ASSERT_EQ(Ok, GdipCreateStringFormat(0, 0, &format));
                ASSERT_EQ(Ok, GdipSetStringFormatLineAlign(format, align));
                const gdiplus::LineRoom room = gdiplus::RoomOf(layout, qfont, format);
                const auto placed = [&](gdiplus::HiddenLines hidden) {
                    return gdiplus::PlaceText(
                        gdiplus::BreakText(text, qfont, sized->emPixels, room, format, hidden),
                        sized->emPixels, layout, format);
                };
                const gdiplus::TextBlock counted = placed(gdiplus::HiddenLines::Counted);
                const gdiplus::TextBlock full = placed(gdiplus::HiddenLines::LaidOut);
                EXPECT_LT(counted.lines.size(), 10u) << "only the lines that show are laid out";
                EXPECT_EQ(full.lineCount, counted.lineCount);
                // The lines whose slots meet the layout rectangle, with where they go.
                const double spacing = QFontMetricsF(qfont).lineSpacing();
                const auto shown = [&](const gdiplus::TextBlock &block) {
                    std::vector<std::string> lines;
                    for (const gdiplus::LaidOutLine &line : block.lines)
                        if (line.origin.y() + spacing > layout.top() &&
                            line.origin.y() < layout.bottom())
                            lines.push_back(QString("(%1, %2) %3")
                                                .arg(line.origin.x())
                                                .arg(line.origin.y())
                                                .arg(line.text)
                                                .toStdString());
                    return lines;
                };
                EXPECT_FALSE(shown(full).empty());
                EXPECT_EQ(shown(full), shown(counted));
                int lines = -1;
                GpRectF box{};
                ASSERT_EQ(Ok,
                          GdipMeasureString(graphics, reinterpret_cast<const WCHAR *>(text.utf16()),
                                            -1, sized, &area, format, &box, nullptr, &lines));
                EXPECT_EQ(int(full.lineCount), lines);
                GdipDeleteStringFormat(format);
                GdipDeleteFont(sized);
                GdipDeleteFontFamily(named);
            }
}

TEST_F(GdipText, TheTextCacheKeepsNoMoreBytesThanItsBound) {
    // Texts of ten million characters each: a cache bounded by its number of entries once
    // kept hundreds of megabytes of them. A text is kept while it fits the bound, so drawing
    // it again lays out nothing; of those larger than the bound only the last is kept, beside
    // it.
    std::u16string text;
    while (text.size() < 10'000'000)
        text += u"lorem ipsum dolor ";
    std::u16string larger = text + text.substr(0, 6'000'000);
    const GpRectF layout{0, 0, 100, 20};
    GpBrush *black = nullptr;
    ASSERT_EQ(Ok, GdipCreateSolidFill(0xFF000000, &black));
    const auto draw = [&](const std::u16string &drawn) {
        const size_t before = gdiplus::LayoutWorkDone().lines;
        EXPECT_EQ(Ok, GdipDrawString(graphics, drawn.c_str(), -1, font, &layout, nullptr, black));
        EXPECT_LE(gdiplus::TextCacheBytes(), gdiplus::kTextCacheBound);
        return gdiplus::LayoutWorkDone().lines - before;
    };
    for (char16_t mark = u'a'; mark < u'e'; ++mark) {
        text[0] = mark;
        EXPECT_GT(draw(text), 0u);
        EXPECT_GE(gdiplus::TextCacheBytes(), text.size() * sizeof(char16_t)) << "the text is kept";
        EXPECT_EQ(0u, draw(text)) << "and drawn again from the cache";
    }
    EXPECT_GT(draw(larger), 0u);
    EXPECT_EQ(0u, draw(larger)) << "the last text past the bound is kept";
    EXPECT_LT(gdiplus::TextCacheBytes(), larger.size() * sizeof(char16_t)) << "beside the bound";
    EXPECT_GE(gdiplus::TextCacheLargeBytes(), larger.size() * sizeof(char16_t));
    EXPECT_LT(gdiplus::TextCacheLargeBytes(), 2 * larger.size() * sizeof(char16_t));
    const std::u16string first = larger;
    larger[0] = u'z';
    EXPECT_GT(draw(larger), 0u);
    EXPECT_GT(draw(first), 0u) << "and only the last";
    GdipDeleteBrush(black);
}

TEST_F(GdipText, ALongLineDrawnAgainIsNotLaidOutAgain) {
    // One unwrapped line of a million characters: its shaping is larger than the cache's share
    // for shaped lines, and was done again at every draw (a third of a second).
    std::u16string line;
    while (line.size() < 1'000'000)
        line += u"lorem ipsum dolor ";
    line.resize(1'000'000);
    GpStringFormat *format = nullptr;
    ASSERT_EQ(Ok, GdipCreateStringFormat(StringFormatFlagsNoWrap, 0, &format));
    ASSERT_EQ(Ok, GdipSetStringFormatTrimming(format, StringTrimmingNone));
    GpBrush *black = nullptr;
    ASSERT_EQ(Ok, GdipCreateSolidFill(0xFF000000, &black));
    const GpRectF layout{0, 0, 200, 60};
    const auto draw = [&] {
        const gdiplus::LayoutWork before = gdiplus::LayoutWorkDone();
        EXPECT_EQ(Ok, GdipDrawString(graphics, line.c_str(), -1, font, &layout, format, black));
        const gdiplus::LayoutWork after = gdiplus::LayoutWorkDone();
        return std::vector<size_t>{after.lines - before.lines, after.units - before.units,
                                   after.prepared - before.prepared};
    };
    EXPECT_EQ((std::vector<size_t>{1, line.size(), 1}), draw()) << "lines, units, shaped to draw";
    EXPECT_EQ((std::vector<size_t>{0, 0, 0}), draw()) << "drawn again: nothing laid out";
    EXPECT_LE(gdiplus::TextCacheBytes(), gdiplus::kTextCacheBound);
    GdipDeleteBrush(black);
    GdipDeleteStringFormat(format);
}

} // namespace
} // namespace platform

#include "platform/ui/MessageBoxText.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QTextLayout>
#include <gtest/gtest.h>
#include <string>

namespace {

using platform::FitMessageText;
using platform::TFittedText;

constexpr qreal kWidth = 300;

// `length` characters of words, as a pasted page of junk has them.
std::u16string Words(size_t length, std::u16string_view word = u"junk 123 ") {
    std::u16string text;
    while (text.size() < length)
        text += word;
    text.resize(length);
    return text;
}

// The lines a text takes when laid out whole at `width`, each paragraph on lines of its own.
int LinesOfWholeLayout(const QString &text, qreal width) {
    int lines = 0;
    for (const QString &paragraph : text.split('\n')) {
        QTextLayout layout(paragraph, QFont());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            ++lines;
        }
        layout.endLayout();
    }
    return lines;
}

// A text that fits is shown whole; one that does not shows its first lines and an ellipsis,
// and the lines shown are as many as the full layout of what shows takes.
TEST(MessageBoxText, TheTextIsShownWholeOrCutToItsLinesWithAnEllipsis) {
    const struct {
        const char *name;
        std::u16string text;
        int maxLines;
        bool cut;
    } cases[] = {
        {"short", u"'abc' is not a valid floating point value.", 5, false},
        {"three paragraphs in three lines", u"one\ntwo\nthree", 3, false},
        {"paragraphs beyond the lines", u"one\ntwo\nthree\nfour", 2, true},
        {"empty lines count", u"\n\n\nfour", 3, true},
        {"a text ending in a line feed", u"one\n", 1, false},
        {"words over many lines", Words(5000), 10, true},
        {"one word longer than a line", std::u16string(5000, u'x'), 4, true},
        {"pairs of surrogates", Words(5000, u"\U0001F600\U0001F50A "), 6, true},
        {"no line at all asked for", Words(500), 0, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TFittedText fitted = FitMessageText(c.text, QFont(), kWidth, c.maxLines);
        const QString whole = QString::fromStdU16String(c.text);
        EXPECT_EQ(c.cut, fitted.cut);
        if (!c.cut) {
            EXPECT_EQ(whole, fitted.shown);
            continue;
        }
        ASSERT_TRUE(fitted.shown.endsWith(QChar(u'\u2026')));
        const QString kept = fitted.shown.chopped(1);
        EXPECT_TRUE(whole.startsWith(kept));
        EXPECT_FALSE(kept.back().isHighSurrogate());
        EXPECT_EQ(std::max(c.maxLines, 1), fitted.lines);
        EXPECT_EQ(fitted.lines, LinesOfWholeLayout(fitted.shown, kWidth));
    }
}

// Fitting a huge text measures the lines that show and a window beyond each, whatever the
// length: the same work for 100,000 and 1,000,000 characters, a few times what shows.
TEST(MessageBoxText, MeasuringAHugeTextCostsWhatShows) {
    const struct {
        const char *name;
        std::u16string_view word;
    } cases[] = {
        {"words", u"junk 123 "},
        {"no spaces", u"x"},
        {"lines", u"junk\n"},
        {"marks of no width", u"\u0301"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TFittedText tenth = FitMessageText(Words(100000, c.word), QFont(), kWidth, 50);
        const TFittedText whole = FitMessageText(Words(1000000, c.word), QFont(), kWidth, 50);
        EXPECT_TRUE(whole.cut);
        EXPECT_EQ(tenth.shown, whole.shown);
        EXPECT_EQ(tenth.charactersMeasured, whole.charactersMeasured);
        EXPECT_LT(whole.charactersMeasured, 100000u);
    }
    const TFittedText words = FitMessageText(Words(1000000), QFont(), kWidth, 50);
    EXPECT_LE(words.charactersMeasured, 5 * size_t(words.shown.size()));
}

} // namespace

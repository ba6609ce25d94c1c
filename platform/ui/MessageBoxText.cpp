#include "platform/ui/MessageBoxText.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

namespace platform {
namespace {

constexpr char16_t kEllipsis = u'\u2026';

// Where a line's text ends and where the next line starts (past a line feed).
struct TLineSpan {
    size_t end;
    size_t next;
};

// Lays out the lines of a text one at a time, each from a window of the text a little longer
// than a line, so a line costs what it holds whatever follows it. The window is twice the
// characters of average width a line holds; where that is not enough, four times more, and a
// line of characters narrower still (marks, joiners) ends there.
class TLineMeasure {
public:
    TLineMeasure(std::u16string_view text, const QFont &font, qreal width)
        : FText(text), FFont(font), FWidth(width) {
        const qreal average = std::max<qreal>(QFontMetricsF(font).averageCharWidth(), 1);
        FFirstWindow = size_t(2 * std::max<qreal>(width, 0) / average) + 16;
    }

    // The line that starts at `start`.
    TLineSpan At(size_t start) {
        for (size_t window = FFirstWindow;; window = 4 * FFirstWindow) {
            const size_t windowEnd = std::min(FText.size(), start + window);
            const size_t feed = FText.substr(0, windowEnd).find(u'\n', start);
            const size_t end = feed != std::u16string_view::npos ? feed : windowEnd;
            const size_t held = start + FirstLineLength(start, end, FWidth);
            if (held < end)
                return {held, held};
            if (feed != std::u16string_view::npos)
                return {feed, feed + 1};
            if (end == FText.size())
                return {end, end};
            if (window > FFirstWindow) {
                const bool splitsPair = QChar::isHighSurrogate(FText[end - 1]) && end - start > 1;
                const size_t cut = splitsPair ? end - 1 : end;
                return {cut, cut};
            }
        }
    }

    // How many characters of [start, end) the first line holds at `width`.
    size_t FirstLineLength(size_t start, size_t end, qreal width) {
        if (start == end)
            return 0;
        FMeasured += end - start;
        QTextLayout layout(QString::fromUtf16(FText.data() + start, qsizetype(end - start)), FFont);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(width);
        layout.endLayout();
        return size_t(line.textLength());
    }

    size_t Measured() const { return FMeasured; }

private:
    std::u16string_view FText;
    const QFont &FFont;
    qreal FWidth;
    size_t FFirstWindow;
    size_t FMeasured = 0;
};

} // namespace

TFittedText FitMessageText(std::u16string_view text, const QFont &font, qreal width, int maxLines) {
    TLineMeasure measure(text, font, width);
    size_t start = 0;
    TLineSpan last{0, 0};
    size_t lastStart = 0;
    int lines = 0;
    for (; start < text.size() && lines < std::max(maxLines, 1); ++lines) {
        lastStart = start;
        last = measure.At(start);
        start = last.next;
    }
    if (start >= text.size())
        return {QString::fromUtf16(text.data(), qsizetype(text.size())), false, lines,
                measure.Measured()};
    // The last line kept gives up what the ellipsis needs, at a space where it can.
    const qreal ellipsis = QFontMetricsF(font).horizontalAdvance(QChar(kEllipsis));
    size_t end = lastStart + measure.FirstLineLength(lastStart, last.end, width - ellipsis);
    while (end > lastStart && text[end - 1] == u' ')
        --end;
    QString shown = QString::fromUtf16(text.data(), qsizetype(end));
    shown += QChar(kEllipsis);
    return {shown, true, lines, measure.Measured()};
}

} // namespace platform

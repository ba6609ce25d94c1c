#include "platform/gdi/Text.h"

#include "platform/gdi/Mnemonic.h"
#include "platform/gdi/TextPainting.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <functional>

namespace platform {

namespace {

// A line as drawn: its '&' marks resolved unless DT_NOPREFIX.
TMnemonicText Shown(const QString &line, uint32_t format) {
    return (format & DT_NOPREFIX) ? TMnemonicText{line} : ResolveMnemonic(line);
}

// Greedy breaks at spaces; a word wider than the line keeps a line of its own. Spaces within a
// line are kept, those at a break and at the paragraph's end dropped.
void AppendWrapped(QStringList &lines, const QString &paragraph, int width,
                   const std::function<int(const QString &)> &measure) {
    QString line;
    for (qsizetype at = 0; at < paragraph.size();) {
        const qsizetype word = std::find_if(paragraph.begin() + at, paragraph.end(),
                                            [](QChar c) { return c != u' '; }) -
                               paragraph.begin();
        if (word == paragraph.size())
            break;
        const qsizetype end =
            std::find(paragraph.begin() + word, paragraph.end(), u' ') - paragraph.begin();
        const QString longer = line + paragraph.mid(at, end - at);
        if (!line.isEmpty() && measure(longer) > width) {
            lines << line;
            line = paragraph.mid(word, end - word);
        } else {
            line = longer;
        }
        at = end;
    }
    lines << line;
}

// The lines as written, marks kept: each line's mnemonic is its own.
QStringList LinesOf(const QString &text, uint32_t format, int width,
                    const std::function<int(const QString &)> &measure) {
    if (text.isEmpty())
        return {};
    if (format & DT_SINGLELINE)
        return {text};
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    QStringList lines;
    for (const QString &paragraph : text.split(lineEnd)) {
        if (format & DT_WORDBREAK)
            AppendWrapped(lines, paragraph, width, measure);
        else
            lines << paragraph;
    }
    return lines;
}

int LineLeft(const TRect &rect, int lineWidth, uint32_t format) {
    if (format & DT_CENTER)
        return rect.Left + (rect.Width() - lineWidth) / 2;
    if (format & DT_RIGHT)
        return rect.Right - lineWidth;
    return rect.Left;
}

int TextTop(const TRect &rect, int textHeight, uint32_t format) {
    if (!(format & DT_SINGLELINE))
        return rect.Top;
    if (format & DT_VCENTER)
        return rect.Top + (rect.Height() - textHeight) / 2;
    if (format & DT_BOTTOM)
        return rect.Bottom - textHeight;
    return rect.Top;
}

} // namespace

int DrawTextW(HDC dc, const char16_t *text, int count, TRect *rect, uint32_t format) {
    DeviceContext *context = FindDeviceContext(dc);
    std::optional<QString> argument = TextArgument(text, count);
    if (!context || !argument || !rect)
        return 0;
    const QFontMetrics metrics = SelectedFontMetrics(*context);
    const auto measure = [&](const QString &line) {
        return metrics.horizontalAdvance(Shown(line, format).text);
    };
    const QStringList lines = LinesOf(*argument, format, rect->Width(), measure);
    const int lineHeight = metrics.height();
    const int height = int(lines.size()) * lineHeight;
    if (format & DT_CALCRECT) {
        int width = 0;
        for (const QString &line : lines)
            width = std::max(width, measure(line));
        rect->Right = rect->Left + width;
        rect->Bottom = rect->Top + height;
        return height;
    }
    const int top = TextTop(*rect, height, format);
    QPainter &painter = context->Painter();
    painter.save();
    if (!(format & DT_NOCLIP))
        painter.setClipRect(QRect(rect->Left, rect->Top, rect->Width(), rect->Height()),
                            Qt::IntersectClip);
    int y = top;
    for (const QString &line : lines) {
        const TMnemonicText shown = Shown(line, format);
        const int left = LineLeft(*rect, metrics.horizontalAdvance(shown.text), format);
        DrawTextLine(*context, QPoint(left, y), shown.text, shown.marked);
        y += lineHeight;
    }
    painter.restore();
    return (format & (DT_VCENTER | DT_BOTTOM)) && (format & DT_SINGLELINE)
               ? top - rect->Top + height
               : height;
}

bool GetTextExtentPoint32W(HDC dc, const char16_t *text, int count, TSize *size) {
    DeviceContext *context = FindDeviceContext(dc);
    if (!context || !size || count < 0 || (text == nullptr && count > 0))
        return false;
    const QString line = count == 0 ? QString() : QString::fromUtf16(text, count);
    const QFontMetrics metrics = SelectedFontMetrics(*context);
    *size = {metrics.horizontalAdvance(line), metrics.height()};
    return true;
}

bool TextOutW(HDC dc, int x, int y, const char16_t *text, int count) {
    DeviceContext *context = FindDeviceContext(dc);
    if (!context || count < 0 || (text == nullptr && count > 0))
        return false;
    if (count > 0)
        DrawTextLine(*context, QPoint(x, y), QString::fromUtf16(text, count));
    return true;
}

} // namespace platform

#include "platform/gdi/Text.h"

#include "platform/gdi/TextPainting.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace platform {

namespace {

// Drops the '&' that marks a mnemonic; "&&" stands for one '&'.
QString WithoutPrefixes(const QString &text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && ++i == text.size())
            break;
        plain += text[i];
    }
    return plain;
}

// Greedy breaks at spaces; a word wider than the line keeps a line of its own.
void AppendWrapped(QStringList &lines, const QString &paragraph, int width,
                   const QFontMetrics &metrics) {
    QString line;
    for (const QString &word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    lines << line;
}

QStringList LinesOf(const QString &text, uint32_t format, int width, const QFontMetrics &metrics) {
    if (text.isEmpty())
        return {};
    if (format & DT_SINGLELINE)
        return {text};
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    QStringList lines;
    for (const QString &paragraph : text.split(lineEnd)) {
        if (format & DT_WORDBREAK)
            AppendWrapped(lines, paragraph, width, metrics);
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
    const QString plain = (format & DT_NOPREFIX) ? *argument : WithoutPrefixes(*argument);
    const QFontMetrics metrics = SelectedFontMetrics(*context);
    const QStringList lines = LinesOf(plain, format, rect->Width(), metrics);
    const int lineHeight = metrics.height();
    const int height = int(lines.size()) * lineHeight;
    if (format & DT_CALCRECT) {
        int width = 0;
        for (const QString &line : lines)
            width = std::max(width, metrics.horizontalAdvance(line));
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
        DrawTextLine(*context, QPoint(LineLeft(*rect, metrics.horizontalAdvance(line), format), y),
                     line);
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

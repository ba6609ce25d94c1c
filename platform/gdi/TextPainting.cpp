#include "platform/gdi/TextPainting.h"

#include <algorithm>

namespace platform {

std::optional<QString> TextArgument(const char16_t *text, int count) {
    if (text == nullptr || count < -1)
        return std::nullopt;
    return count == -1 ? QString::fromUtf16(text) : QString::fromUtf16(text, count);
}

QFontMetrics SelectedFontMetrics(DeviceContext &context) {
    return QFontMetrics(context.State().Font.Object->Font);
}

void DrawTextLine(DeviceContext &context, QPoint at, const QString &line, qsizetype underlined) {
    const DeviceContextState &state = context.State();
    const FontObject &font = *state.Font.Object;
    const QFontMetrics metrics(font.Font);
    QPainter &painter = context.Painter();
    painter.save();
    painter.translate(at);
    painter.rotate(-font.Log.lfEscapement / 10.0);
    if (state.BkMode == OPAQUE)
        painter.fillRect(QRect(0, 0, metrics.horizontalAdvance(line), metrics.height()),
                         QtColorOf(state.BkColor));
    painter.setFont(font.Font);
    painter.setPen(QtColorOf(state.TextColor));
    painter.drawText(QPoint(0, metrics.ascent()), line);
    if (underlined >= 0 && underlined < line.size())
        painter.fillRect(QRect(metrics.horizontalAdvance(line.left(underlined)),
                               metrics.ascent() + metrics.underlinePos(),
                               metrics.horizontalAdvance(line.mid(underlined, 1)),
                               std::max(1, metrics.lineWidth())),
                         QtColorOf(state.TextColor));
    painter.restore();
}

} // namespace platform

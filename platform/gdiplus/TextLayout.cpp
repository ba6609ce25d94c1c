// Line breaking comes from QTextLayout; placement, padding and trimming follow the drawing
// calls' own rules.

#include "platform/gdiplus/TextLayout.h"

#include <QFontMetricsF>
#include <QTextOption>
#include <algorithm>

namespace platform::gdiplus {

QString CallText(const WCHAR *string, int length) {
    if (!string)
        return QString();
    int units = 0;
    // A length beyond the string ends at its terminator.
    while ((length < 0 || units < length) && string[units] != 0)
        ++units;
    return QString::fromUtf16(string, units);
}

namespace {

/// The text with hotkey markers resolved: "&&" is "&", "&x" marks x (shown or hidden).
QString ResolveHotkeys(const QString &text, int prefix, int *marked) {
    *marked = -1;
    if (prefix == HotkeyPrefixNone)
        return text;
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != u'&' && prefix == HotkeyPrefixShow && *marked < 0)
                *marked = int(out.size());
        }
        out += text[i];
    }
    return out;
}

/// Whether a line `width` wide fits `room`. Line widths come in 1/64 px steps; the slack
/// absorbs the float rounding of a measured box handed back as the layout rectangle.
bool Fits(double width, double room) {
    return width <= room + 1.0 / 128;
}

/// The line cut to `width` by the trimming mode. Cutting keeps the most characters that fit,
/// so a cut line trimmed again in its own width stays as it is.
QString Trimmed(const QString &line, const QFontMetricsF &metrics, double width,
                StringTrimming trimming) {
    if (trimming == StringTrimmingNone)
        return line;
    const bool path = trimming == StringTrimmingEllipsisPath;
    const QString mark = trimming == StringTrimmingCharacter || trimming == StringTrimmingWord
                             ? QString()
                             : QString(QChar(0x2026));
    // A path keeps its start and its end, the rest only its start.
    const auto kept = [&](qsizetype count) {
        return path ? line.left(count - count / 2) + mark + line.right(count / 2)
                    : line.left(count) + mark;
    };
    // A longer cut is never narrower: search the count kept, so a caption of any length takes
    // a few dozen measurements.
    qsizetype count = 0;
    for (qsizetype most = line.size(); count < most;) {
        const qsizetype mid = count + (most - count + 1) / 2;
        if (Fits(metrics.horizontalAdvance(kept(mid)), width))
            count = mid;
        else
            most = mid - 1;
    }
    QString cut = line.left(count);
    // Word trimming drops a word cut in its middle.
    const bool word = trimming == StringTrimmingWord || trimming == StringTrimmingEllipsisWord;
    if (!word || count == line.size() || line[count].isSpace() || cut.lastIndexOf(u' ') <= 0)
        return kept(count);
    cut.truncate(cut.lastIndexOf(u' '));
    return cut + mark;
}

/// Offset of a run of `extent` in `room` by alignment; an empty room aligns about its start.
double Aligned(StringAlignment align, double room, double extent) {
    if (align == StringAlignmentCenter)
        return (room - extent) / 2;
    if (align == StringAlignmentFar)
        return room - extent;
    return 0;
}

} // namespace

BrokenText BreakText(const QString &source, const QFont &font, double emPixels, double layoutWidth,
                     const GpStringFormat *format) {
    const GpStringFormat defaults{0, 0};
    const GpStringFormat &f = format ? *format : defaults;
    const QFontMetricsF metrics(font);
    const double pad = emPixels / 6;
    const bool wrap = !(f.flags & StringFormatFlagsNoWrap) && layoutWidth > 0;
    const double room = layoutWidth > 0 ? std::max(0.0, layoutWidth - 2 * pad) : 0;

    int hotkey = -1;
    const QString text = ResolveHotkeys(source, f.hotkeyPrefix, &hotkey);
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    if (f.flags & StringFormatFlagsMeasureTrailingSpaces)
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    BrokenText broken;
    broken.ascent = metrics.ascent();
    broken.lineSpacing = metrics.lineSpacing();
    // Each paragraph is broken on its own; "\r\n" and "\n" end paragraphs.
    qsizetype offset = 0;
    for (const QString &paragraph : text.split(u'\n')) {
        const QString body = paragraph.endsWith(u'\r') ? paragraph.chopped(1) : paragraph;
        QTextLayout breaker(body, font);
        breaker.setTextOption(option);
        breaker.beginLayout();
        for (QTextLine line = breaker.createLine(); line.isValid(); line = breaker.createLine()) {
            // Trailing spaces only count when the format measures them.
            const auto measured = [&] {
                const int start = line.textStart();
                int visible = line.textLength();
                while (!(f.flags & StringFormatFlagsMeasureTrailingSpaces) && visible > 0 &&
                       body[start + visible - 1].isSpace())
                    --visible;
                return line.cursorToX(start + visible) - line.cursorToX(start);
            };
            if (wrap) {
                // The breaker also counts the last glyph's overhang past its advance, which
                // measuring leaves out: offer it an em more, then give back whole break units
                // until the line fits by its measured width.
                line.setLineWidth(room + emPixels);
                for (int units = line.textLength(); !Fits(measured(), room);) {
                    line.setLineWidth(measured() - 1.0 / 64);
                    if (line.textLength() == units)
                        break; // one unit that fits nowhere
                    units = line.textLength();
                }
            } else {
                line.setNumColumns(int(body.size()));
            }
            const int start = line.textStart(), length = line.textLength();
            LaidOutLine out;
            out.text = body.mid(start, length);
            out.width = measured();
            if (!wrap && layoutWidth > 0 && !Fits(out.width, room) &&
                f.trimming != StringTrimmingNone) {
                out.text = Trimmed(out.text, metrics, room, f.trimming);
                out.width = metrics.horizontalAdvance(out.text);
            }
            const qsizetype at = hotkey - offset - start;
            if (hotkey >= 0 && at >= 0 && at < out.text.size())
                out.hotkey = int(at);
            broken.lines.push_back(out);
            broken.codepointsFitted = int(offset + start + length);
        }
        breaker.endLayout();
        offset += paragraph.size() + 1;
    }
    return broken;
}

TextBlock PlaceText(const BrokenText &broken, double emPixels, const QRectF &layout,
                    const GpStringFormat *format) {
    const GpStringFormat defaults{0, 0};
    const GpStringFormat &f = format ? *format : defaults;
    const double pad = emPixels / 6;
    const bool fromOrigin = layout.width() <= 0 && layout.height() <= 0;
    const double room = layout.width() > 0 ? std::max(0.0, layout.width() - 2 * pad) : 0;
    TextBlock block;
    block.lines = broken.lines;
    block.codepointsFitted = broken.codepointsFitted;
    block.ascent = broken.ascent;
    if (block.lines.empty())
        return block;

    const double lineHeight = broken.lineSpacing;
    const double height = lineHeight * double(block.lines.size());
    const double top = layout.y() + Aligned(f.lineAlign, layout.height(), height);
    double left = INFINITY, right = -INFINITY;
    for (size_t i = 0; i < block.lines.size(); ++i) {
        LaidOutLine &line = block.lines[i];
        const double x = fromOrigin || layout.width() <= 0
                             ? layout.x() + pad + Aligned(f.align, 0, line.width + 2 * pad)
                             : layout.x() + pad + Aligned(f.align, room, line.width);
        line.origin = QPointF(x, top + lineHeight * double(i));
        left = std::min(left, x - pad);
        right = std::max(right, x + line.width + pad);
    }
    block.box = QRectF(left, top, right - left, height);
    if (layout.width() > 0 && layout.height() > 0)
        block.box = block.box.intersected(layout);
    block.clip = !(f.flags & StringFormatFlagsNoClip) && layout.width() > 0 && layout.height() > 0;
    return block;
}

TextBlock LayOutText(const QString &text, const QFont &font, double emPixels, const QRectF &layout,
                     const GpStringFormat *format) {
    return PlaceText(BreakText(text, font, emPixels, layout.width(), format), emPixels, layout,
                     format);
}

void PrepareLine(QTextLayout &layout, const LaidOutLine &line, const QFont &font) {
    layout.setText(line.text);
    layout.setFont(font);
    if (line.hotkey >= 0) {
        QTextLayout::FormatRange underline;
        underline.start = line.hotkey;
        underline.length = 1;
        underline.format.setFontUnderline(true);
        layout.setFormats({underline});
    }
    layout.beginLayout();
    QTextLine only = layout.createLine();
    only.setNumColumns(int(line.text.size()));
    only.setPosition(QPointF(0, 0));
    layout.endLayout();
}

} // namespace platform::gdiplus

// Line breaking comes from QTextLayout; placement, padding and trimming follow the drawing
// calls' own rules.

#include "platform/gdiplus/TextLayout.h"

#include "platform/gdi/Mnemonic.h"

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

const GpStringFormat &FormatOrDefault(const GpStringFormat *format) {
    static const GpStringFormat defaults{0, 0};
    return format ? *format : defaults;
}

namespace {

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

/// Near as far and far as near.
StringAlignment Mirrored(StringAlignment align) {
    return StringAlignment(StringAlignmentFar - align);
}

/// Whether any character of the text is written right to left.
bool HasRightToLeft(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        switch (QChar::direction(c)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
            return true;
        default:
            break;
        }
    }
    return false;
}

bool Has(const GpStringFormat &format, int flag) {
    return (format.flags & flag) != 0;
}

/// The space kept before and after each line: a sixth of the em.
double Padding(double emPixels) {
    return emPixels / 6;
}

/// Whether drawing is clipped to the layout rectangle.
bool ClippedTo(const QRectF &layout, const GpStringFormat &format) {
    return !Has(format, StringFormatFlagsNoClip) && layout.width() > 0 && layout.height() > 0;
}

/// Cuts the line anywhere to fit `room`: at the widest offer (to 1/64 px) whose line fits, or
/// to the least the breaker puts on a line when nothing fits.
template <class Measure> void CutAnywhere(QTextLine &line, double room, Measure measured) {
    double fits = 0, tooWide = room;
    line.setLineWidth(fits);
    if (!Fits(measured(), room))
        return;
    while (tooWide - fits > 1.0 / 64) {
        const double offer = (fits + tooWide) / 2;
        line.setLineWidth(offer);
        (Fits(measured(), room) ? fits : tooWide) = offer;
    }
    line.setLineWidth(fits);
}

} // namespace

size_t LinesShown(const QRectF &layout, double lineHeight, const GpStringFormat *format) {
    const GpStringFormat &f = FormatOrDefault(format);
    const double depth = FrameOf(layout, format).rect.height();
    const bool limited = Has(f, StringFormatFlagsLineLimit);
    // Clipped text aligned to the centre or far side shows the middle or last of all its
    // lines, so every line is laid out; near-aligned text shows its first ones.
    const bool firstShow = limited || (ClippedTo(layout, f) && f.lineAlign == StringAlignmentNear);
    if (depth <= 0 || lineHeight <= 0 || !firstShow)
        return kAllLines;
    // Held far below the range of the count; the slack absorbs rounding of a measured height.
    const double lines = std::min(depth / lineHeight, 1e15);
    return size_t(limited ? std::floor(lines + 1.0 / 1024) : std::ceil(lines - 1.0 / 1024));
}

LineRoom RoomOf(const QRectF &layout, const QFont &font, const GpStringFormat *format) {
    return {FrameOf(layout, format).rect.width(),
            LinesShown(layout, QFontMetricsF(font).lineSpacing(), format)};
}

LineFrame FrameOf(const QRectF &layout, const GpStringFormat *format) {
    if (!format || !Has(*format, StringFormatFlagsDirectionVertical))
        return {layout, QTransform()};
    // Frame x runs down from the top, frame y leftwards from the right edge.
    return {QRectF(0, 0, layout.height(), layout.width()),
            QTransform(0, 1, -1, 0, layout.x() + layout.width(), layout.y())};
}

QFont FormatFont(const QFont &font, const GpStringFormat *format) {
    if (!format || !Has(*format, StringFormatFlagsNoFontFallback))
        return font;
    QFont own = font;
    own.setStyleStrategy(QFont::StyleStrategy(own.styleStrategy() | QFont::NoFontMerging));
    return own;
}

BrokenText BreakText(const QString &source, const QFont &font, double emPixels,
                     const LineRoom &limits, const GpStringFormat *format) {
    const GpStringFormat &f = FormatOrDefault(format);
    const QFontMetricsF metrics(font);
    const double pad = Padding(emPixels), lineLength = limits.length;
    const bool wrap = !Has(f, StringFormatFlagsNoWrap) && lineLength > 0;
    const double room = lineLength > 0 ? std::max(0.0, lineLength - 2 * pad) : 0;
    // Vertical columns read top to bottom whatever the direction, which orders the columns.
    const bool rightToLeft = Has(f, StringFormatFlagsDirectionRightToLeft) &&
                             !Has(f, StringFormatFlagsDirectionVertical);

    const TMnemonicText resolved =
        f.hotkeyPrefix == HotkeyPrefixNone ? TMnemonicText{source} : ResolveMnemonic(source);
    const QString &text = resolved.text;
    const int hotkey = f.hotkeyPrefix == HotkeyPrefixShow ? int(resolved.marked) : -1;
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    if (f.flags & StringFormatFlagsMeasureTrailingSpaces)
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    BrokenText broken;
    broken.ascent = metrics.ascent();
    broken.lineSpacing = metrics.lineSpacing();
    // Empty text fills no line: it measures as nothing at the layout origin.
    if (text.isEmpty())
        return broken;
    // The lines of a paragraph starting at `offset` in `text`, broken from its first `prefix`
    // code units, `most` of them at most. Cursor positions follow the text only while all of
    // it reads left to right; a paragraph with right-to-left runs (`mixed`) has its lines
    // measured by their advance.
    const auto breakPrefix = [&](QStringView body, bool mixed, qsizetype offset, qsizetype prefix,
                                 size_t most) {
        std::vector<LaidOutLine> lines;
        QTextLayout breaker(body.first(prefix).toString(), font);
        breaker.setTextOption(option);
        breaker.beginLayout();
        for (QTextLine line = breaker.createLine(); line.isValid() && lines.size() < most;
             line = breaker.createLine()) {
            // Trailing spaces only count when the format measures them.
            const auto measured = [&] {
                const int start = line.textStart();
                int visible = line.textLength();
                while (!(f.flags & StringFormatFlagsMeasureTrailingSpaces) && visible > 0 &&
                       body[start + visible - 1].isSpace())
                    --visible;
                if (mixed)
                    return metrics.horizontalAdvance(body.sliced(start, visible).toString());
                return line.cursorToX(start + visible) - line.cursorToX(start);
            };
            if (wrap) {
                // The breaker also counts the last glyph's overhang past its advance, which
                // measuring leaves out: offer it an em more, then give back whole break units
                // while the line is too wide. Joined letters can make a shorter cut no
                // narrower, so giving back ends once the line stops shrinking; a line still
                // too wide is then cut anywhere.
                line.setLineWidth(room + emPixels);
                for (int units = line.textLength(); !Fits(measured(), room);) {
                    line.setLineWidth(measured() - 1.0 / 64);
                    if (line.textLength() >= units) {
                        CutAnywhere(line, room, measured);
                        break;
                    }
                    units = line.textLength();
                }
            } else {
                line.setNumColumns(int(prefix));
            }
            const int start = line.textStart(), length = line.textLength();
            LaidOutLine out;
            out.text = body.sliced(start, length).toString();
            out.width = measured();
            if (!wrap && lineLength > 0 && !Fits(out.width, room) &&
                f.trimming != StringTrimmingNone) {
                out.text = Trimmed(out.text, metrics, room, f.trimming);
                out.width = metrics.horizontalAdvance(out.text);
            }
            const qsizetype at = hotkey - offset - start;
            if (hotkey >= 0 && at >= 0 && at < out.text.size())
                out.hotkey = int(at);
            out.end = int(offset + start + length);
            out.rightToLeft = rightToLeft;
            lines.push_back(out);
        }
        breaker.endLayout();
        return lines;
    };
    // Each paragraph is broken on its own; "\r\n" and "\n" end paragraphs. Lines past those
    // that can show are never laid out, nor is the text they hold given to the breaker: it
    // takes a prefix of a wrapped paragraph, longer and longer until the lines wanted are
    // followed by a few more, whose breaks settle every one before them.
    constexpr size_t settling = 3;
    for (qsizetype offset = 0; offset <= text.size() && broken.lines.size() < limits.lines;) {
        qsizetype end = text.indexOf(u'\n', offset);
        end = end < 0 ? text.size() : end;
        const qsizetype paragraphEnd = end > offset && text[end - 1] == u'\r' ? end - 1 : end;
        const QStringView body = QStringView(text).sliced(offset, paragraphEnd - offset);
        const size_t wanted = limits.lines - broken.lines.size();
        const bool bounded = wrap && wanted < kAllLines - settling;
        qsizetype prefix =
            bounded ? std::min(body.size(), 256 * qsizetype(wanted + settling)) : body.size();
        const bool mixed = HasRightToLeft(body);
        std::vector<LaidOutLine> lines;
        for (;; prefix = std::min(body.size(), 4 * prefix)) {
            lines = breakPrefix(body, mixed, offset, prefix, bounded ? wanted + settling : wanted);
            if (prefix == body.size() || lines.size() == wanted + settling)
                break;
        }
        lines.resize(std::min(lines.size(), wanted));
        broken.lines.insert(broken.lines.end(), lines.begin(), lines.end());
        if (!lines.empty())
            broken.codepointsFitted = lines.back().end;
        offset = end + 1;
    }
    return broken;
}

TextBlock PlaceText(const BrokenText &broken, double emPixels, const QRectF &layout,
                    const GpStringFormat *format) {
    const GpStringFormat &f = FormatOrDefault(format);
    const LineFrame frame = FrameOf(layout, format);
    const QRectF &rect = frame.rect;
    const double pad = Padding(emPixels);
    const double room = rect.width() > 0 ? std::max(0.0, rect.width() - 2 * pad) : 0;
    const double lineHeight = broken.lineSpacing;
    TextBlock block;
    block.lines = broken.lines;
    block.codepointsFitted = broken.codepointsFitted;
    block.ascent = broken.ascent;
    block.toWorld = frame.toWorld;
    // Only the lines that can show are laid out; breaking stops there already.
    if (const size_t shown = LinesShown(layout, lineHeight, format); block.lines.size() > shown) {
        block.lines.resize(shown);
        block.codepointsFitted = block.lines.empty() ? 0 : block.lines.back().end;
    }
    if (block.lines.empty())
        return block;

    // Right-to-left lines start at the far end. Vertical columns read left to right unless
    // right-to-left; the frame's quarter turn stacks them leftwards, so left to right they
    // are placed from the frame's far side, the last line nearest.
    const bool vertical = Has(f, StringFormatFlagsDirectionVertical);
    const bool rightToLeft = Has(f, StringFormatFlagsDirectionRightToLeft);
    const StringAlignment align = rightToLeft && !vertical ? Mirrored(f.align) : f.align;
    const bool reversed = vertical && !rightToLeft;
    const StringAlignment lineAlign = reversed ? Mirrored(f.lineAlign) : f.lineAlign;
    const size_t count = block.lines.size();
    const double height = lineHeight * double(count);
    const double top = rect.y() + Aligned(lineAlign, rect.height(), height);
    double left = INFINITY, right = -INFINITY;
    for (size_t i = 0; i < count; ++i) {
        LaidOutLine &line = block.lines[i];
        const double x = rect.width() <= 0
                             ? rect.x() + pad + Aligned(align, 0, line.width + 2 * pad)
                             : rect.x() + pad + Aligned(align, room, line.width);
        const size_t slot = reversed ? count - 1 - i : i;
        line.origin = QPointF(x, top + lineHeight * double(slot));
        left = std::min(left, x - pad);
        right = std::max(right, x + line.width + pad);
    }
    QRectF box(left, top, right - left, height);
    if (rect.width() > 0 && rect.height() > 0)
        box = box.intersected(rect);
    block.box = frame.toWorld.mapRect(box);
    block.clip = ClippedTo(layout, f);
    return block;
}

TextBlock LayOutText(const QString &text, const QFont &font, double emPixels, const QRectF &layout,
                     const GpStringFormat *format) {
    return PlaceText(BreakText(text, font, emPixels, RoomOf(layout, font, format), format),
                     emPixels, layout, format);
}

void PrepareLine(QTextLayout &layout, const LaidOutLine &line, const QFont &font) {
    layout.setText(line.text);
    layout.setFont(font);
    if (line.rightToLeft) {
        // Reordered within the line, which still starts at its origin.
        QTextOption option;
        option.setTextDirection(Qt::RightToLeft);
        option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
        layout.setTextOption(option);
    }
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

// Line breaking comes from QTextLayout; placement, padding and trimming follow the drawing
// calls' own rules.

#include "platform/gdiplus/TextLayout.h"

#include "platform/gdi/Mnemonic.h"
#include "platform/gdiplus/LineCount.h"

#include <QFontMetricsF>
#include <QTextOption>
#include <algorithm>
#include <atomic>
#include <cmath>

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

std::atomic<size_t> linesLaidOut{0}, unitsShaped{0}, linesPrepared{0};

void CountShaped(qsizetype units) {
    unitsShaped.fetch_add(size_t(units), std::memory_order_relaxed);
}

// Up to this many code units a text is laid out whole whatever shows: a few milliseconds.
// Past it, a line shows by being counted without shaping, or only its start and end shaped.
constexpr qsizetype kShapedWhole = 4096;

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
        if (FitsRoom(metrics.horizontalAdvance(kept(mid)), width))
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
    if (!FitsRoom(measured(), room))
        return;
    while (tooWide - fits > 1.0 / 64) {
        const double offer = (fits + tooWide) / 2;
        line.setLineWidth(offer);
        (FitsRoom(measured(), room) ? fits : tooWide) = offer;
    }
    line.setLineWidth(fits);
}

/// A paragraph of a text: its body without the line ending, and where the next one starts
/// ("\r\n" and "\n" end paragraphs; past the text after the last).
struct Paragraph {
    QStringView body;
    qsizetype next;
};

Paragraph ParagraphAt(const QString &text, qsizetype offset) {
    qsizetype end = text.indexOf(u'\n', offset);
    end = end < 0 ? text.size() : end;
    const qsizetype bodyEnd = end > offset && text[end - 1] == u'\r' ? end - 1 : end;
    return {QStringView(text).sliced(offset, bodyEnd - offset), end + 1};
}

/// A run of lines by index: from `first` up to `end`.
struct LineSpan {
    size_t first, end;
};

/// The lines of `count` that show in the room's depth, centred or far-aligned as it says.
LineSpan ShownSpan(size_t count, double lineHeight, const LineRoom &room) {
    if (lineHeight <= 0)
        return {0, count};
    const double fraction = room.shows == StringAlignmentCenter ? 0.5 : 1.0;
    const double hidden = std::max(0.0, double(count) * lineHeight - room.depth) * fraction;
    const size_t first = std::min(count - 1, size_t(std::floor(hidden / lineHeight)));
    const size_t end = std::min(count, size_t(std::ceil((hidden + room.depth) / lineHeight)));
    return {first, std::max(end, first + 1)};
}

} // namespace

size_t LinesShown(const QRectF &layout, double lineHeight, const GpStringFormat *format) {
    const GpStringFormat &f = FormatOrDefault(format);
    const double depth = FrameOf(layout, format).rect.height();
    const bool limited = Has(f, StringFormatFlagsLineLimit);
    // Clipped text aligned to the centre or far side shows the middle or last of all its
    // lines, so every line counts; near-aligned text shows its first ones.
    const bool firstShow = limited || (ClippedTo(layout, f) && f.lineAlign == StringAlignmentNear);
    if (depth <= 0 || lineHeight <= 0 || !firstShow)
        return kAllLines;
    // Held far below the range of the count; the slack absorbs rounding of a measured height.
    const double lines = std::min(depth / lineHeight, 1e15);
    return size_t(limited ? std::floor(lines + 1.0 / 1024) : std::ceil(lines - 1.0 / 1024));
}

LayoutWork LayoutWorkDone() {
    return {linesLaidOut.load(std::memory_order_relaxed),
            unitsShaped.load(std::memory_order_relaxed),
            linesPrepared.load(std::memory_order_relaxed)};
}

LineRoom RoomOf(const QRectF &layout, const QFont &font, const GpStringFormat *format) {
    const GpStringFormat &f = FormatOrDefault(format);
    LineRoom room{FrameOf(layout, format).rect.width(),
                  LinesShown(layout, QFontMetricsF(font).lineSpacing(), format)};
    if (room.lines == kAllLines && ClippedTo(layout, f) && f.lineAlign != StringAlignmentNear) {
        room.shows = f.lineAlign;
        room.depth = FrameOf(layout, format).rect.height();
    }
    return room;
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
                     const LineRoom &limits, const GpStringFormat *format, HiddenLines hidden) {
    const GpStringFormat &f = FormatOrDefault(format);
    const QFontMetricsF metrics(font);
    const double pad = Padding(emPixels), lineLength = limits.length;
    const bool wrap = !Has(f, StringFormatFlagsNoWrap) && lineLength > 0;
    const double room = lineLength > 0 ? std::max(0.0, lineLength - 2 * pad) : 0;
    const bool measureTrailing = Has(f, StringFormatFlagsMeasureTrailingSpaces);
    const bool trimmed = !wrap && lineLength > 0 && f.trimming != StringTrimmingNone;
    // Vertical columns read top to bottom whatever the direction, which orders the columns.
    const bool rightToLeft = Has(f, StringFormatFlagsDirectionRightToLeft) &&
                             !Has(f, StringFormatFlagsDirectionVertical);

    const TMnemonicText resolved =
        f.hotkeyPrefix == HotkeyPrefixNone ? TMnemonicText{source} : ResolveMnemonic(source);
    const QString &text = resolved.text;
    const int hotkey = f.hotkeyPrefix == HotkeyPrefixShow ? int(resolved.marked) : -1;
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    if (measureTrailing)
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    BrokenText broken;
    broken.ascent = metrics.ascent();
    broken.lineSpacing = metrics.lineSpacing();
    // Empty text fills no line: it measures as nothing at the layout origin.
    if (text.isEmpty())
        return broken;
    // A line of a paragraph at `offset` in `text`, from `start` in it, `length` code units long.
    const auto finished = [&](LaidOutLine out, qsizetype offset, qsizetype start,
                              qsizetype length) {
        linesLaidOut.fetch_add(1, std::memory_order_relaxed);
        const qsizetype at = hotkey - offset - start;
        if (hotkey >= 0 && at >= 0 && at < out.text.size())
            out.hotkey = int(at);
        out.end = int(offset + start + length);
        out.rightToLeft = rightToLeft;
        return out;
    };
    // The lines of a paragraph starting at `offset` in `text`, broken from its first `prefix`
    // code units, `most` of them at most. Cursor positions follow the text only while all of
    // it reads left to right; a prefix with right-to-left runs (`mixed`) has its lines
    // measured by their advance.
    const auto breakPrefix = [&](QStringView body, qsizetype offset, qsizetype prefix, size_t most,
                                 bool mixed) {
        std::vector<LaidOutLine> lines;
        // A long line that cannot wrap shows trimmed when its start alone is too wide (a longer
        // text is never narrower); only its start and its end can then show, and are shaped.
        const QStringView head = body.first(std::min(body.size(), kShapedWhole));
        if (trimmed && body.size() > 2 * kShapedWhole &&
            !FitsRoom(metrics.horizontalAdvance(head.toString()), room)) {
            const bool path = f.trimming == StringTrimmingEllipsisPath;
            const QString ends =
                path ? head.toString() + body.last(kShapedWhole).toString() : head.toString();
            CountShaped(head.size() + ends.size());
            LaidOutLine out;
            out.text = Trimmed(ends, metrics, room, f.trimming);
            out.width = metrics.horizontalAdvance(out.text);
            lines.push_back(finished(out, offset, 0, body.size()));
            return lines;
        }
        CountShaped(prefix);
        QTextLayout breaker(body.first(prefix).toString(), font);
        breaker.setTextOption(option);
        breaker.beginLayout();
        for (QTextLine line = breaker.createLine(); line.isValid() && lines.size() < most;
             line = breaker.createLine()) {
            // Trailing spaces only count when the format measures them.
            const auto measured = [&] {
                const int start = line.textStart();
                int visible = line.textLength();
                while (!measureTrailing && visible > 0 && body[start + visible - 1].isSpace())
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
                for (int units = line.textLength(); !FitsRoom(measured(), room);) {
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
            if (trimmed && !FitsRoom(out.width, room)) {
                out.text = Trimmed(out.text, metrics, room, f.trimming);
                out.width = metrics.horizontalAdvance(out.text);
            }
            lines.push_back(finished(out, offset, start, length));
        }
        breaker.endLayout();
        return lines;
    };
    // Up to `most` lines from `offset` on, appended to the broken text. Each paragraph is
    // broken on its own; "\r\n" and "\n" end paragraphs. Lines past those wanted are never
    // laid out, nor is the text they hold given to the breaker: it takes a prefix of a wrapped
    // paragraph, longer and longer until the lines wanted are followed by a few more, whose
    // breaks settle every one before them. Lines are measured by their advance when the text
    // given to the breaker has right-to-left runs, or when `wholeParagraphs` the paragraph
    // they belong to has, as counting them did.
    const auto layOut = [&](qsizetype from, size_t most, bool wholeParagraphs) {
        constexpr size_t settling = 3;
        for (qsizetype offset = from; offset <= text.size() && most > 0;) {
            const Paragraph paragraph = ParagraphAt(text, offset);
            const QStringView body = paragraph.body;
            const bool bounded = wrap && most < kAllLines - settling;
            bool wholeMixed = false;
            if (wholeParagraphs) {
                const qsizetype start = offset == 0 ? 0 : text.lastIndexOf(u'\n', offset - 1) + 1;
                wholeMixed =
                    HasRightToLeft(QStringView(text).sliced(start, offset - start + body.size()));
            }
            qsizetype prefix =
                bounded ? std::min(body.size(), 256 * qsizetype(most + settling)) : body.size();
            std::vector<LaidOutLine> lines;
            for (;; prefix = std::min(body.size(), 4 * prefix)) {
                const bool mixed =
                    wholeParagraphs ? wholeMixed : HasRightToLeft(body.first(prefix));
                lines = breakPrefix(body, offset, prefix, bounded ? most + settling : most, mixed);
                if (prefix == body.size() || lines.size() == most + settling)
                    break;
            }
            lines.resize(std::min(lines.size(), most));
            most -= lines.size();
            broken.lines.insert(broken.lines.end(), lines.begin(), lines.end());
            if (!lines.empty())
                broken.codepointsFitted = lines.back().end;
            offset = paragraph.next;
        }
    };
    if (hidden == HiddenLines::LaidOut || limits.shows == StringAlignmentNear ||
        text.size() <= kShapedWhole) {
        layOut(0, limits.lines, false);
        broken.count = broken.lines.size();
        return broken;
    }
    // Centred or far-aligned lines show the middle or the last of all the lines: all are
    // counted without being laid out, and only those that show are laid out.
    std::vector<qsizetype> starts;
    LineCounter counter(metrics);
    for (qsizetype offset = 0; offset <= text.size();) {
        const Paragraph paragraph = ParagraphAt(text, offset);
        if (!wrap) {
            starts.push_back(offset);
        } else {
            const bool mixed = HasRightToLeft(paragraph.body);
            for (const qsizetype start :
                 counter.Starts(paragraph.body, room, measureTrailing, mixed))
                starts.push_back(offset + start);
        }
        offset = paragraph.next;
    }
    const LineSpan shown = ShownSpan(starts.size(), broken.lineSpacing, limits);
    layOut(starts[shown.first], shown.end - shown.first, true);
    broken.first = shown.first;
    broken.count = starts.size();
    broken.codepointsFitted = int(text.size());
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
    block.lineCount = broken.count;
    block.codepointsFitted = broken.codepointsFitted;
    block.ascent = broken.ascent;
    block.toWorld = frame.toWorld;
    // Only the lines that can show are laid out; breaking stops there already.
    if (const size_t shown = LinesShown(layout, lineHeight, format); block.lines.size() > shown) {
        block.lines.resize(shown);
        block.lineCount = shown;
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
    // Lines counted but not laid out take their slots; the box spans the laid-out ones.
    const size_t count = block.lineCount;
    const double height = lineHeight * double(count);
    const double top = rect.y() + Aligned(lineAlign, rect.height(), height);
    double left = INFINITY, right = -INFINITY;
    for (size_t i = 0; i < block.lines.size(); ++i) {
        LaidOutLine &line = block.lines[i];
        const double x = rect.width() <= 0
                             ? rect.x() + pad + Aligned(align, 0, line.width + 2 * pad)
                             : rect.x() + pad + Aligned(align, room, line.width);
        const size_t index = broken.first + i;
        const size_t slot = reversed ? count - 1 - index : index;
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
    linesPrepared.fetch_add(1, std::memory_order_relaxed);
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

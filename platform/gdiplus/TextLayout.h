#pragma once
// Laying out text in a layout rectangle: the lines, where they go, and the measured box.
// Shared by measuring, drawing and text outlines. Internal.

#include "platform/gdiplus/FontObject.h"

#include <QRectF>
#include <QString>
#include <QTextLayout>
#include <QTransform>
#include <cstdint>
#include <vector>

namespace platform::gdiplus {

/// The format, or the default one for a null format.
const GpStringFormat &FormatOrDefault(const GpStringFormat *format);

/// The text of a call: `length` code units (-1: up to the terminator; never past it).
QString CallText(const WCHAR *string, int length);

/// One laid-out line: its text, the range underlined as hotkey (or -1), its top-left in the
/// lines' frame, the code points of the text up to its end, and its reading order.
struct LaidOutLine {
    QString text;
    int hotkey = -1;
    QPointF origin;
    double width = 0;
    int end = 0;
    bool rightToLeft = false;
};

/// Lines placed in the layout rectangle, with the box they cover in world units (padded by a
/// sixth of the em on each side, trailing spaces excluded unless the format measures them).
struct TextBlock {
    std::vector<LaidOutLine> lines;
    /// All the lines of the text that were counted, shown or not: at least `lines`.
    size_t lineCount = 0;
    QRectF box;
    int codepointsFitted = 0;
    double ascent = 0;
    /// Whether drawing is clipped to the layout rectangle.
    bool clip = false;
    /// From the lines' frame to world units: a quarter turn for vertical text.
    QTransform toWorld;
};

/// The layout rectangle in the lines' own frame (x along a line, y across the lines), and the
/// map from that frame to world units.
struct LineFrame {
    QRectF rect;
    QTransform toWorld;
};

/// The lines' frame of a layout rectangle: itself for horizontal text; for vertical text a
/// quarter turn clockwise, so lines run down and the glyphs' tops face right.
LineFrame FrameOf(const QRectF &layout, const GpStringFormat *format);

/// The font as the format draws it: without fallback faces for characters it lacks when the
/// format says NoFontFallback (they show as the font's missing-glyph box).
QFont FormatFont(const QFont &font, const GpStringFormat *format);

/// Lines broken for a font, format and layout width, not yet placed: what placing needs of the
/// text and the font. Lines that cannot show may be counted without being laid out: `lines`
/// are then those from index `first` of `count`.
struct BrokenText {
    std::vector<LaidOutLine> lines;
    size_t first = 0;
    size_t count = 0;
    int codepointsFitted = 0;
    double ascent = 0;
    double lineSpacing = 0;
};

/// No bound on the number of lines.
inline constexpr size_t kAllLines = SIZE_MAX;

/// Whether a line `width` wide fits `room`. Line widths come in 1/64 px steps; the slack
/// absorbs the float rounding of a measured box handed back as the layout rectangle.
inline bool FitsRoom(double width, double room) {
    return width <= room + 1.0 / 128;
}

/// The work breaking has done since the program started, on any thread: the lines it laid
/// out and the code units it gave the shaper; and the lines shaped to be drawn or outlined.
/// What a call costs, for tests that bound it.
struct LayoutWork {
    size_t lines = 0;
    size_t units = 0;
    size_t prepared = 0;
};

/// The work done so far.
LayoutWork LayoutWorkDone();

/// The most lines `lineHeight` apart that can show in a layout rectangle: under the line limit
/// those wholly inside it, else when drawing is clipped to near-aligned lines those that start
/// inside it; all of them when it has no height, nothing clips or the lines align elsewhere.
size_t LinesShown(const QRectF &layout, double lineHeight, const GpStringFormat *format);

/// What breaking needs of a layout rectangle: the length of a line (the width of the frame's
/// rectangle; 0 or less: unbounded), the most lines that can show and, when clipped text is
/// centred or far-aligned across its lines, that alignment and the depth the lines show in.
struct LineRoom {
    double length = 0;
    size_t lines = kAllLines;
    StringAlignment shows = StringAlignmentNear;
    double depth = 0;
};

/// The room the lines of a layout rectangle have for a font.
LineRoom RoomOf(const QRectF &layout, const QFont &font, const GpStringFormat *format);

/// What becomes of the lines of a long text that are centred or far-aligned away from what
/// shows: counted (the same lines, found at a fraction of the cost), or laid out as the others.
enum class HiddenLines { Counted, LaidOut };

/// Breaks `text` into lines of the room's length with the format's wrapping, trimming and
/// hotkey handling, up to the room's number of lines; the expensive half of laying out.
BrokenText BreakText(const QString &text, const QFont &font, double emPixels, const LineRoom &room,
                     const GpStringFormat *format, HiddenLines hidden = HiddenLines::Counted);

/// Places the broken lines that can show in `layout` by the format's alignment and direction,
/// and measures their box.
TextBlock PlaceText(const BrokenText &broken, double emPixels, const QRectF &layout,
                    const GpStringFormat *format);

/// Lays out `text` in `layout` (zero width and height: from its origin) with the format's
/// alignment, wrapping, trimming and hotkey handling; a null format is the default one.
TextBlock LayOutText(const QString &text, const QFont &font, double emPixels, const QRectF &layout,
                     const GpStringFormat *format);

/// A QTextLayout of one line in its reading order, with its hotkey underlined, ready to draw at
/// its origin.
void PrepareLine(QTextLayout &layout, const LaidOutLine &line, const QFont &font);

} // namespace platform::gdiplus

#pragma once
// Laying out text in a layout rectangle: the lines, where they go, and the measured box.
// Shared by measuring, drawing and text outlines. Internal.

#include "platform/gdiplus/FontObject.h"

#include <QRectF>
#include <QString>
#include <QTextLayout>
#include <vector>

namespace platform::gdiplus {

/// The text of a call: `length` code units (-1: up to the terminator; never past it).
QString CallText(const WCHAR *string, int length);

/// One laid-out line: its text, the range underlined as hotkey (or -1), and its top-left.
struct LaidOutLine {
    QString text;
    int hotkey = -1;
    QPointF origin;
    double width = 0;
};

/// Lines placed in the layout rectangle, with the box they cover (padded by a sixth of the em
/// on each side, trailing spaces excluded unless the format measures them).
struct TextBlock {
    std::vector<LaidOutLine> lines;
    QRectF box;
    int codepointsFitted = 0;
    double ascent = 0;
    /// Whether drawing is clipped to the layout rectangle.
    bool clip = false;
};

/// Lines broken for a font, format and layout width, not yet placed: what placing needs of the
/// text and the font.
struct BrokenText {
    std::vector<LaidOutLine> lines;
    int codepointsFitted = 0;
    double ascent = 0;
    double lineSpacing = 0;
};

/// Breaks `text` into lines for a layout rectangle `layoutWidth` wide (0 or less: unbounded) with
/// the format's wrapping, trimming and hotkey handling; the expensive half of laying out.
BrokenText BreakText(const QString &text, const QFont &font, double emPixels, double layoutWidth,
                     const GpStringFormat *format);

/// Places broken lines in `layout` by the format's alignment and measures their box.
TextBlock PlaceText(const BrokenText &broken, double emPixels, const QRectF &layout,
                    const GpStringFormat *format);

/// Lays out `text` in `layout` (zero width and height: from its origin) with the format's
/// alignment, wrapping, trimming and hotkey handling; a null format is the default one.
TextBlock LayOutText(const QString &text, const QFont &font, double emPixels, const QRectF &layout,
                     const GpStringFormat *format);

/// A QTextLayout of one line, with its hotkey underlined, ready to draw at its origin.
void PrepareLine(QTextLayout &layout, const LaidOutLine &line, const QFont &font);

} // namespace platform::gdiplus

// Measuring and drawing text on surfaces, and text outlines in paths.

#include "platform/gdiplus/Call.h"
#include "platform/gdiplus/GraphicsObject.h"
#include "platform/gdiplus/Painting.h"
#include "platform/gdiplus/Path.h"
#include "platform/gdiplus/PathObject.h"
#include "platform/gdiplus/TextCache.h"

#include <QGlyphRun>
#include <QRawFont>
#include <cmath>

namespace platform {
using namespace gdiplus;

namespace {

bool FiniteRect(const GpRectF &r) {
    return std::isfinite(r.X + r.Y + r.Width + r.Height);
}

QRectF ToRect(const GpRectF &r) {
    return QRectF(r.X, r.Y, r.Width, r.Height);
}

/// The font a surface draws: aliased for the single-bit hints.
QFont FontForHint(const GpFont &font, TextRenderingHint hint) {
    return SurfaceFont(font, hint != TextRenderingHintSingleBitPerPixel &&
                                 hint != TextRenderingHintSingleBitPerPixelGridFit);
}

/// The outline of one line. A right-to-left line takes its glyphs as shaped in reading order.
QPainterPath LineOutline(const LaidOutLine &line, const QFont &font, double ascent) {
    QPainterPath outline;
    if (!line.rightToLeft) {
        outline.addText(line.origin + QPointF(0, ascent), font, line.text);
        return outline;
    }
    QTextLayout layout;
    PrepareLine(layout, line, font);
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            outline.addPath(raw.pathForGlyph(glyphs[i]).translated(line.origin + positions[i]));
    }
    return outline;
}

/// The outlines of the laid-out lines, in world units.
QPainterPath Outlines(const TextBlock &block, const QFont &font) {
    QPainterPath outlines;
    for (const LaidOutLine &line : block.lines)
        outlines.addPath(LineOutline(line, font, block.ascent));
    return block.toWorld.map(outlines);
}

} // namespace

Status GdipMeasureString(GpGraphics *graphics, const WCHAR *string, int length, const GpFont *font,
                         const GpRectF *layoutRect, const GpStringFormat *stringFormat,
                         GpRectF *boundingBox, int *codepointsFitted, int *linesFilled) {
    return WithGraphics(graphics, [&](GpGraphics &g) {
        if (!string || !font || !layoutRect || !boundingBox || !FiniteRect(*layoutRect))
            return InvalidParameter;
        const QFont qfont = FormatFont(FontForHint(*font, g.textRenderingHint), stringFormat);
        const TextBlock block = LayOutSurfaceText(CallText(string, length), qfont, font->emPixels,
                                                  ToRect(*layoutRect), stringFormat);
        const QRectF box =
            block.lines.empty() ? QRectF(layoutRect->X, layoutRect->Y, 0, 0) : block.box;
        *boundingBox = {float(box.x()), float(box.y()), float(box.width()), float(box.height())};
        if (codepointsFitted)
            *codepointsFitted = block.codepointsFitted;
        if (linesFilled)
            *linesFilled = int(block.lineCount);
        return Ok;
    });
}

Status GdipDrawString(GpGraphics *graphics, const WCHAR *string, int length, const GpFont *font,
                      const GpRectF *layoutRect, const GpStringFormat *stringFormat,
                      const GpBrush *brush) {
    return WithGraphics(graphics, [&](GpGraphics &g) {
        if (!string || !font || !layoutRect || !brush || !FiniteRect(*layoutRect))
            return InvalidParameter;
        const QFont qfont = FormatFont(FontForHint(*font, g.textRenderingHint), stringFormat);
        const TextBlock block = LayOutSurfaceText(CallText(string, length), qfont, font->emPixels,
                                                  ToRect(*layoutRect), stringFormat);
        if (!g.Attach())
            return WrongState;
        PaintScope scope(g, Placement::Grid);
        QPainter &painter = scope.painter;
        painter.setRenderHint(QPainter::TextAntialiasing,
                              qfont.styleStrategy() != QFont::NoAntialias);
        if (block.clip)
            painter.setClipRect(ToRect(*layoutRect), Qt::IntersectClip);
        if (std::holds_alternative<PathGradientFill>(brush->fill)) {
            FillShape(scope, brush->fill, Outlines(block, qfont));
            return Ok;
        }
        // The brush lies in world units; the lines are drawn in their own frame.
        QBrush ink = PlainBrushOf(scope, brush->fill);
        ink.setTransform(ink.transform() * block.toWorld.inverted());
        QPen pen;
        pen.setBrush(ink);
        painter.setPen(pen);
        painter.setTransform(block.toWorld, true);
        for (const LaidOutLine &line : block.lines)
            DrawLine(painter, line, qfont);
        return Ok;
    });
}

Status GdipAddPathString(GpPath *path, const WCHAR *string, int length, const GpFontFamily *family,
                         int style, float emSize, const GpRectF *layoutRect,
                         const GpStringFormat *format) {
    return Call([&] {
        if (!path || !string || !family || !layoutRect || !FiniteRect(*layoutRect) ||
            !std::isfinite(emSize) || emSize <= 0)
            return InvalidParameter;
        const QFont qfont = FormatFont(QtFont(family->name, style, emSize), format);
        const TextBlock block =
            LayOutText(CallText(string, length), qfont, emSize, ToRect(*layoutRect), format);
        QPainterPath outlines = Outlines(block, qfont);
        outlines.setFillRule(path->path.fillRule());
        if (path->figureOpen)
            path->path.closeSubpath();
        path->path.addPath(outlines);
        path->figureOpen = false;
        return Ok;
    });
}

} // namespace platform

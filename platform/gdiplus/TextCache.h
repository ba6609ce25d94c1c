#pragma once
// What text drawing keeps between calls because it does not change: Qt fonts, lines broken for a
// font, format and width, and lines shaped for drawing. Used on the GUI thread only. Internal.

#include "platform/gdiplus/TextLayout.h"

#include <QPainter>

namespace platform::gdiplus {

/// The Qt font a surface draws `font` with, anti-aliased or not; the same font object each time,
/// so Qt resolves its engine once.
QFont SurfaceFont(const GpFont &font, bool antialiased);

/// `text` laid out in `layout` for a surface font; the breaking into lines is remembered.
TextBlock LayOutSurfaceText(const QString &text, const QFont &font, double emPixels,
                            const QRectF &layout, const GpStringFormat *format);

/// Draws one laid-out line at its origin; its shaping is remembered.
void DrawLine(QPainter &painter, const LaidOutLine &line, const QFont &font);

/// The most bytes of fonts, broken texts and shaped lines the cache keeps, besides the last
/// of each kind too large for its share of them.
inline constexpr size_t kTextCacheBound = size_t(64) << 20;

/// The bytes the cache keeps now within its bound, by its own count (0 off the GUI thread).
size_t TextCacheBytes();

/// The bytes of the values kept beside the bound, one of each kind at most.
size_t TextCacheLargeBytes();

/// Forgets everything kept; the drawing session's end calls it while Qt still runs.
void ForgetTextCache();

} // namespace platform::gdiplus

// The drawing surface wrapper: one surface on a device context or an image, with every fill,
// stroke, image and text operation the painters use, and the font and text helpers.
#pragma once

#include "graphics/helpers/Color.h"
#include "graphics/helpers/Geometry.h"
#include "graphics/wrappers/GPObject.h"
#include "graphics/wrappers/GPTypes.h"

#include "platform/gdiplus/Graphics.h"

#include <string>

namespace platform {
class TFont;
}

namespace graphics {

class TGPBrush;
class TGPFont;
class TGPGraphicsPath;
class TGPImage;
class TGPImageAttributes;
class TGPMatrix;
class TGPPen;
class TGPRegion;
class TGPStringFormat;

/// DrawText style flag: measure only, draw nothing.
inline constexpr uint32_t DT_CALCRECT = 0x400;

/// Owns one drawing surface.
class TGPGraphics : public TGPObject<platform::GpGraphics> {
public:
    /// A surface drawing through the device context's painter.
    explicit TGPGraphics(platform::HDC hdc);
    /// A surface drawing into the image; a nil image gives a nil surface with status Ok.
    explicit TGPGraphics(const TGPImage *image);
    ~TGPGraphics() override;

    /// A new surface drawing into the image (caller frees).
    static TGPGraphics *FromImage(const TGPImage *image);

    void Flush(platform::FlushIntention intention = platform::FlushIntentionFlush);
    Status Clear(ARGB color);
    Status SetTransform(const TGPMatrix *matrix);
    Status ResetTransform();
    /// A device context on the surface until ReleaseHDC.
    platform::HDC GetHDC();
    Status ReleaseHDC(platform::HDC hdc);
    Status SetCompositingQuality(int32_t compositingQuality);
    int32_t GetCompositingQuality();
    /// 0, 1 and 3 draw aliased; 2, 4 and 5 anti-aliased.
    Status SetSmoothingMode(int32_t smoothingMode);
    /// The smoothing mode; -1 when it cannot be read.
    int32_t GetSmoothingMode();
    Status SetTextRenderingHint(platform::TextRenderingHint newMode);
    platform::TextRenderingHint GetTextRenderingHint();

    /// A nil pen or path goes as a nil handle.
    Status DrawPath(const TGPPen *pen, const TGPGraphicsPath *path);
    Status FillPath(const TGPBrush *brush, const TGPGraphicsPath *path);
    Status FillRectangle(const TGPBrush *brush, const TGPRectF &rect);
    Status FillRectangle(const TGPBrush *brush, float x, float y, float width, float height);
    Status DrawRectangle(const TGPPen *pen, const TGPRectF &rect);
    Status DrawRectangle(const TGPPen *pen, float x, float y, float width, float height);
    Status DrawLine(const TGPPen *pen, float x1, float y1, float x2, float y2);
    Status DrawArc(const TGPPen *pen, const TGPRectF &rect, float startAngle, float sweepAngle);
    Status DrawArc(const TGPPen *pen, float x, float y, float width, float height, float startAngle,
                   float sweepAngle);
    Status DrawEllipse(const TGPPen *pen, const TGPRectF &rect);
    Status DrawEllipse(const TGPPen *pen, float x, float y, float width, float height);
    Status DrawEllipse(const TGPPen *pen, const TGPRect &rect);
    Status DrawEllipse(const TGPPen *pen, int32_t x, int32_t y, int32_t width, int32_t height);
    Status FillEllipse(const TGPBrush *brush, const TGPRectF &rect);
    Status FillEllipse(const TGPBrush *brush, float x, float y, float width, float height);
    Status FillEllipse(const TGPBrush *brush, const TGPRect &rect);
    Status FillEllipse(const TGPBrush *brush, int32_t x, int32_t y, int32_t width, int32_t height);
    Status FillPolygon(const TGPBrush *brush, const TGPPointF *points, int32_t count,
                       platform::FillMode fillMode = platform::FillModeAlternate);
    Status FillPolygon(const TGPBrush *brush, const TGPPoint *points, int32_t count,
                       platform::FillMode fillMode = platform::FillModeAlternate);

    /// Image operations take a nil image (and nil attributes) as nil handles.
    Status DrawImage(const TGPImage *image, int32_t x, int32_t y);
    Status DrawImage(const TGPImage *image, const TGPRectF &rect);
    Status DrawImage(const TGPImage *image, float x, float y, float width, float height);
    Status DrawImage(const TGPImage *image, const TGPRectF &destRect, float srcx, float srcy,
                     float srcwidth, float srcheight, platform::Unit srcUnit,
                     const TGPImageAttributes *imageAttributes = nullptr,
                     platform::DrawImageAbort callback = nullptr, void *callbackData = nullptr);
    Status DrawImageRect(const TGPImage *image, int32_t x, int32_t y, int32_t w, int32_t h);
    /// Rounds the rectangle to whole pixels (halves to even) first.
    Status DrawImageRect(const TGPImage *image, const TGPRectF &ARect);

    Status SetClip(const TGPRegion *region,
                   platform::CombineMode combineMode = platform::CombineModeReplace);
    Status SetClip(const TGPGraphicsPath *path,
                   platform::CombineMode combineMode = platform::CombineModeReplace);
    Status ExcludeClip(const TGPRectF &rect);
    Status ExcludeClip(const TGPRegion *region);
    Status ResetClip();

    /// Text lengths count UTF-16 units (-1: the whole string) and are kept within the string.
    Status MeasureString(const std::u16string &string_, int32_t length, const TGPFont *font,
                         const TGPRectF &layoutRect, const TGPStringFormat *stringFormat,
                         TGPRectF &boundingBox, int32_t *codepointsFitted = nullptr,
                         int32_t *linesFilled = nullptr);
    Status MeasureString(const std::u16string &string_, int32_t length, const TGPFont *font,
                         const TGPPointF &origin, const TGPStringFormat *stringFormat,
                         TGPRectF &boundingBox);
    Status MeasureString(const std::u16string &string_, int32_t length, const TGPFont *font,
                         const TGPRectF &layoutRect, TGPRectF &boundingBox);
    Status DrawString(const std::u16string &string_, int32_t length, const TGPFont *font,
                      const TGPRectF &layoutRect, const TGPStringFormat *stringFormat,
                      const TGPBrush *brush);
    Status DrawString(const std::u16string &string_, int32_t length, const TGPFont *font,
                      const TGPPointF &origin, const TGPStringFormat *stringFormat,
                      const TGPBrush *brush);
    Status DrawString(const std::u16string &string_, int32_t length, const TGPFont *font,
                      const TGPPointF &origin, const TGPBrush *brush);

    /// A new font for a platform font (caller frees); unknown families fall back to Arial.
    TGPFont *MakeFont(const platform::TFont &AFont);
    /// Width and height of the text in the platform font, rounded.
    int32_t TextWidth(const std::u16string &string_, const platform::TFont &font);
    int32_t TextHeight(const std::u16string &string_, const platform::TFont &font);
    /// Measures (style DT_CALCRECT) or draws text like the platform's text call; fills the
    /// background unless bkColor is clNone; returns the text height.
    int32_t DrawText(const std::u16string &string_, int32_t len, TRect &rect,
                     const platform::TFont &font, uint32_t style, TColor bkColor);

    /// Returns the kept status and forgets it.
    Status GetLastStatus() { return TakeLastStatus(); }
};

} // namespace graphics

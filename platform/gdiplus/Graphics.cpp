// Drawing surfaces: creation on images, state and clipping.

#include "platform/gdi/DeviceContext.h"
#include "platform/gdiplus/Call.h"
#include "platform/gdiplus/GraphicsObject.h"
#include "platform/gdiplus/ImageObject.h"
#include "platform/gdiplus/MatrixObject.h"
#include "platform/gdiplus/PathObject.h"
#include "platform/gdiplus/RegionObject.h"

#include <cmath>

namespace platform {
using gdiplus::Call;
using gdiplus::WithGraphics;

gdiplus::PaintScope::PaintScope(GpGraphics &g, Placement placement, Compositing compositing)
    : graphics(g), FLayer(compositing == Compositing::Over && GammaCorrected(g.compositingQuality)
                              ? std::make_unique<LinearLayer>(g.deviceBounds.size())
                              : nullptr),
      painter(FLayer ? FLayer->painter : *g.painter) {
    if (g.image && !g.ownPainter->isActive())
        FBegan = g.ownPainter->begin(&g.image->pixels);
    painter.save();
    if (g.clipped) {
        painter.setTransform(QTransform());
        painter.setClipRegion(g.clip, Qt::IntersectClip);
    }
    QTransform transform = g.ToDevice();
    if (placement == Placement::Vector)
        transform *= PixelCentreShift(AntiAliased(g.smoothingMode));
    painter.setTransform(transform);
    painter.setRenderHint(QPainter::Antialiasing, AntiAliased(g.smoothingMode));
    // Images are filtered when scaled; pattern brushes stay exact on their pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, placement == Placement::Grid);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::NoBrush);
}

gdiplus::PaintScope::~PaintScope() {
    painter.restore();
    if (FLayer)
        FLayer->Compose(*graphics.painter);
    if (FBegan)
        graphics.ownPainter->end();
}

bool GpGraphics::Attach() {
    if (image) {
        painter = ownPainter.get();
        surface = QTransform();
        deviceBounds = image->pixels.rect();
        return !image->pixels.paintingActive();
    }
    DeviceContext *context = FindDeviceContext(dc);
    if (!context)
        return false;
    painter = &context->Painter();
    surface = context->BaseTransform();
    deviceBounds = context->Target().rect();
    return true;
}

namespace {

/// Combines a device-pixel shape into the clip.
Status CombineClip(GpGraphics &g, const QRegion &shape, CombineMode mode) {
    if (!gdiplus::ValidCombineMode(mode))
        return InvalidParameter;
    g.Attach(); // the target's current size bounds the clip
    g.clip = gdiplus::Combined(g.clipped ? g.clip : QRegion(g.deviceBounds), shape, mode);
    g.clipped = true;
    return Ok;
}

} // namespace

Status GdipCreateFromHDC(HDC hdc, GpGraphics **graphics) {
    return Call([&] {
        if (!hdc || !graphics || !FindDeviceContext(hdc))
            return InvalidParameter;
        auto g = std::make_unique<GpGraphics>();
        g->dc = hdc;
        g->Attach();
        *graphics = g.release();
        return Ok;
    });
}

Status GdipGetImageGraphicsContext(GpImage *image, GpGraphics **graphics) {
    return Call([&] {
        if (!image || !graphics || image->pixels.isNull())
            return InvalidParameter;
        // Indexed, grey and one-bit-alpha images take no surface on the platform either.
        const int format = image->pixelFormat;
        if ((format & PixelFormatIndexed) || format == PixelFormat16bppGrayScale ||
            format == PixelFormat16bppARGB1555)
            return OutOfMemory;
        auto g = std::make_unique<GpGraphics>();
        g->ownPainter = std::make_unique<QPainter>();
        g->image = image;
        g->Attach();
        *graphics = g.release();
        return Ok;
    });
}

Status GdipDeleteGraphics(GpGraphics *graphics) {
    return WithGraphics(graphics, [](GpGraphics &g) {
        delete &g;
        return Ok;
    });
}

Status GdipFlush(GpGraphics *graphics, FlushIntention) {
    // The raster painter draws at once; there is nothing to wait for.
    return WithGraphics(graphics, [](GpGraphics &) { return Ok; });
}

Status GdipGetDC(GpGraphics *graphics, HDC *hdc) {
    return WithGraphics(graphics, [&](GpGraphics &g) {
        if (!hdc)
            return InvalidParameter;
        if (g.dc) {
            g.lentDc = g.dc;
        } else {
            g.lentDc = RegisterDeviceContext(std::make_unique<DeviceContext>(&g.image->pixels));
        }
        *hdc = g.lentDc;
        return Ok;
    });
}

Status GdipReleaseDC(GpGraphics *graphics, HDC hdc) {
    return Call([&] {
        // The one call a busy surface answers.
        if (!graphics || !hdc || hdc != graphics->lentDc)
            return InvalidParameter;
        if (graphics->image)
            DeleteDeviceContext(graphics->lentDc);
        graphics->lentDc = nullptr;
        return Ok;
    });
}

Status GdipSetWorldTransform(GpGraphics *graphics, GpMatrix *matrix) {
    return WithGraphics(graphics, [&](GpGraphics &g) {
        if (!matrix)
            return InvalidParameter;
        g.world = matrix->transform;
        return Ok;
    });
}

Status GdipResetWorldTransform(GpGraphics *graphics) {
    return WithGraphics(graphics, [](GpGraphics &g) {
        g.world = QTransform();
        return Ok;
    });
}

Status GdipSetCompositingQuality(GpGraphics *graphics, int compositingQuality) {
    return WithGraphics(graphics, [&](GpGraphics &g) {
        if (compositingQuality < CompositingQualityDefault ||
            compositingQuality > CompositingQualityAssumeLinear)
            return InvalidParameter;
        g.compositingQuality = compositingQuality;
        return Ok;
    });
}

Status GdipGetCompositingQuality(GpGraphics *graphics, int *compositingQuality) {
    return WithGraphics(graphics, [&](GpGraphics &g) {
        if (!compositingQuality)
            return InvalidParameter;
        *compositingQuality = g.compositingQuality;
        return Ok;
    });
}

Status GdipSetSmoothingMode(GpGraphics *graphics, int smoothingMode) {
    return WithGraphics(graphics, [&](GpGraphics &g) {
        // Default and high speed read back as none, high quality as anti-aliased.
        static const int kept[] = {SmoothingModeNone,      SmoothingModeNone,
                                   SmoothingModeAntiAlias, SmoothingModeNone,
                                   SmoothingModeAntiAlias, SmoothingModeAntiAlias8x8};
        if (smoothingMode < SmoothingModeDefault || smoothingMode > SmoothingModeAntiAlias8x8)
            return InvalidParameter;
        g.smoothingMode = kept[smoothingMode];
        return Ok;
    });
}

Status GdipGetSmoothingMode(GpGraphics *graphics, int *smoothingMode) {
    return WithGraphics(graphics, [&](GpGraphics &g) {
        if (!smoothingMode)
            return InvalidParameter;
        *smoothingMode = g.smoothingMode;
        return Ok;
    });
}

Status GdipSetTextRenderingHint(GpGraphics *graphics, TextRenderingHint mode) {
    return WithGraphics(graphics, [&](GpGraphics &g) {
        if (mode < TextRenderingHintSystemDefault || mode > TextRenderingHintClearTypeGridFit)
            return InvalidParameter;
        g.textRenderingHint = mode;
        return Ok;
    });
}

Status GdipGetTextRenderingHint(GpGraphics *graphics, TextRenderingHint *mode) {
    return WithGraphics(graphics, [&](GpGraphics &g) {
        if (!mode)
            return InvalidParameter;
        *mode = g.textRenderingHint;
        return Ok;
    });
}

Status GdipSetClipRegion(GpGraphics *graphics, GpRegion *region, CombineMode combineMode) {
    return WithGraphics(graphics, [&](GpGraphics &g) {
        if (!region)
            return InvalidParameter;
        return CombineClip(g, region->Rasterized(g.ToDevice(), g.deviceBounds), combineMode);
    });
}

Status GdipSetClipPath(GpGraphics *graphics, GpPath *path, CombineMode combineMode) {
    return WithGraphics(graphics, [&](GpGraphics &g) {
        if (!path)
            return InvalidParameter;
        return CombineClip(g, gdiplus::RasterizedShape(path->path, g.ToDevice(), g.deviceBounds),
                           combineMode);
    });
}

Status GdipSetClipRect(GpGraphics *graphics, float x, float y, float width, float height,
                       CombineMode combineMode) {
    return WithGraphics(graphics, [&](GpGraphics &g) {
        if (!std::isfinite(x + y + width + height))
            return InvalidParameter;
        QPainterPath rect;
        rect.addRect(x, y, width, height);
        return CombineClip(g, gdiplus::RasterizedShape(rect, g.ToDevice(), g.deviceBounds),
                           combineMode);
    });
}

Status GdipResetClip(GpGraphics *graphics) {
    return WithGraphics(graphics, [](GpGraphics &g) {
        g.clipped = false;
        g.clip = QRegion();
        return Ok;
    });
}

} // namespace platform

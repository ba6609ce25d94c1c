#pragma once
// The object behind a graphics handle, and the scope every drawing call paints in. Internal.

#include "platform/gdiplus/Call.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/LinearLayer.h"

#include <QPainter>
#include <QRegion>
#include <QTransform>
#include <memory>

struct platform::GpGraphics {
    /// The device context drawn through, when made on one.
    HDC dc = nullptr;
    /// The image drawn on with `ownPainter`, when made on an image. The painter is active only
    /// during a call, so that several surfaces can draw on one image.
    GpImage *image = nullptr;
    std::unique_ptr<QPainter> ownPainter;
    /// The device context handed out between GdipGetDC and GdipReleaseDC; the surface is busy
    /// meanwhile. On an image it is one made for the call.
    HDC lentDc = nullptr;

    /// The painter drawn with (the context's shared one, or `ownPainter`), set by Attach.
    QPainter *painter = nullptr;
    /// Maps the surface's coordinates (before the world transform) to device pixels.
    QTransform surface;
    /// The device pixels of the target.
    QRect deviceBounds;
    QTransform world;
    /// The clip in device pixels, in force when `clipped`.
    QRegion clip;
    bool clipped = false;
    /// As read back: the quality names are kept as the mode they stand for.
    int smoothingMode = SmoothingModeNone;
    int compositingQuality = CompositingQualityDefault;
    TextRenderingHint textRenderingHint = TextRenderingHintSystemDefault;

    /// World to device pixels.
    QTransform ToDevice() const { return world * surface; }
    /// Takes up the painter, origin and size of the target as they are now; false when there
    /// is nothing to draw on (the context is gone, or the image is being painted elsewhere).
    bool Attach();
};

namespace platform::gdiplus {

/// Whether the surface's device context is out: every call on it but GdipReleaseDC is refused.
inline bool Busy(const GpGraphics *graphics) {
    return graphics && graphics->lentDc;
}

/// Runs `body` on a graphics object that is valid (else InvalidParameter) and not busy (else
/// ObjectBusy, with nothing changed).
template <class Body> Status WithGraphics(GpGraphics *graphics, Body body) {
    return Call([&] {
        if (!graphics)
            return InvalidParameter;
        return Busy(graphics) ? ObjectBusy : body(*graphics);
    });
}

/// Where a drawing lands: vector shapes are offset by half a pixel so pixel centres sit at
/// whole coordinates; images sit on the pixel grid.
enum class Placement { Vector, Grid };

/// Whether a drawing mixes with what is under it, or replaces it.
enum class Compositing { Over, Copy };

/// Saves the painter, applies the clip, transform and hints of an attached graphics, and
/// restores the painter at its end. Under gamma-corrected compositing the drawing goes to a
/// layer that is blended over the target in linear light at the end.
class PaintScope {
public:
    PaintScope(GpGraphics &graphics, Placement placement,
               Compositing compositing = Compositing::Over);
    ~PaintScope();
    PaintScope(const PaintScope &) = delete;
    PaintScope &operator=(const PaintScope &) = delete;

    GpGraphics &graphics;

private:
    // Made before `painter`, which paints on it when there is one.
    std::unique_ptr<LinearLayer> FLayer;
    /// Whether this scope began the image surface's own painter, and so ends it.
    bool FBegan = false;

public:
    QPainter &painter;
};

/// Whether a compositing quality blends in linear light: the platform gamma-corrects for
/// GammaCorrected and HighQuality.
inline bool GammaCorrected(int compositingQuality) {
    return compositingQuality == CompositingQualityGammaCorrected ||
           compositingQuality == CompositingQualityHighQuality;
}

/// Whether a smoothing mode draws anti-aliased.
inline bool AntiAliased(int smoothingMode) {
    return smoothingMode == SmoothingModeHighQuality || smoothingMode == SmoothingModeAntiAlias ||
           smoothingMode == SmoothingModeAntiAlias8x8;
}

} // namespace platform::gdiplus

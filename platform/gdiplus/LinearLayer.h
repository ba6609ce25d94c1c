#pragma once
// Gamma-corrected compositing: a drawing call paints on a transparent layer, which is then
// blended over the target in linear light. Internal.

#include <QImage>
#include <QPainter>

namespace platform::gdiplus {

/// A transparent layer the size of a target, and the painter a drawing call paints it with.
class LinearLayer {
public:
    explicit LinearLayer(const QSize &size);
    LinearLayer(const LinearLayer &) = delete;
    LinearLayer &operator=(const LinearLayer &) = delete;

    /// Blends what was painted over the image `target` draws on, in linear light, through
    /// `target` (so its clip holds); pixels the layer left transparent stay untouched.
    void Compose(QPainter &target);

    QPainter painter;

private:
    QImage FPixels;
};

} // namespace platform::gdiplus

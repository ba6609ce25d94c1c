// The 32-bit bitmap picture: pixels in memory, BMP files, a canvas to draw on.
#pragma once

#include "platform/gdi/Color.h"
#include "platform/gdi/GdiHandles.h"
#include "platform/graphics/Graphic.h"

#include <QImage>

namespace platform {

/// How a transparent bitmap's key colour is chosen: the bottom-left pixel's, or a fixed one.
enum TTransparentMode { tmAuto, tmFixed };

/// A bitmap of 32-bit pixels. Its file format is BMP; forms store a 32-bit byte count before the
/// BMP bytes. When Transparent, pixels of the key colour are not drawn.
class TBitmap : public TGraphic {
    PLATFORM_CLASS(TGraphic)
public:
    TBitmap();
    ~TBitmap() override;

    bool Empty() const override { return image_.isNull(); }
    int32_t Width() const override { return size_.width(); }
    int32_t Height() const override { return size_.height(); }
    void SetWidth(int32_t width) override { SetSize(width, Height()); }
    void SetHeight(int32_t height) override { SetSize(Width(), height); }
    /// Resizes, keeping the pixels that stay; new pixels are opaque white. A side of 0 leaves
    /// the bitmap empty but keeps the other side, so Width and Height may be set one at a time;
    /// a negative or too large size raises EInvalidGraphic.
    void SetSize(int32_t width, int32_t height);

    TTransparentMode TransparentMode() const { return transparentMode_; }
    /// Switching to tmFixed keeps the key colour the bitmap has at that moment.
    void SetTransparentMode(TTransparentMode mode);
    /// The key colour as RGB: in tmAuto the bottom-left pixel's colour, else the one set.
    TColor TransparentColor() const;
    /// Sets the key colour and switches to tmFixed; clDefault switches to tmAuto.
    void SetTransparentColor(TColor color);

    void LoadFromStream(TStream &stream) override;
    void SaveToStream(TStream &stream) override;
    void ReadData(TStream &stream) override;
    void WriteData(TStream &stream) override;
    void Draw(TCanvas &canvas, const TRect &rect) override;
    void Assign(TPersistent *source) override;

    /// The pixels.
    const QImage &Image() const { return image_; }
    /// Replaces the pixels (converted to 32 bits).
    void SetImage(const QImage &image);
    /// A canvas drawing on the pixels through a device context of their own; on an empty
    /// bitmap it draws on nothing that is kept.
    TCanvas *Canvas();

private:
    void Replace(QImage image, QSize size);
    void Replace(QImage image) { Replace(image, image.size()); }

    QImage image_;
    QSize size_{0, 0};
    TTransparentMode transparentMode_ = tmAuto;
    TColor transparentColor_ = clWhite;
    TCanvas *canvas_ = nullptr;
    HDC dc_ = nullptr;
};

/// The image drawn with the key colour made transparent when the graphic is transparent.
QImage TransparentImage(const QImage &image, bool transparent, TColor key);

} // namespace platform

// The brush wrappers: solid, hatch, texture, linear gradient and path gradient.
#pragma once

#include "graphics/wrappers/GPObject.h"
#include "graphics/wrappers/GPTypes.h"

#include "platform/gdiplus/Brush.h"

namespace graphics {

class TGPImage;
class TGPImageAttributes;
class TGPGraphicsPath;

/// Owns one brush of any kind. Made without arguments it holds no brush (NotImplemented).
class TGPBrush : public TGPObject<platform::GpBrush> {
    friend class TGPPen;

public:
    TGPBrush() : TGPObject(nullptr, platform::NotImplemented) {}
    /// Takes over an existing brush.
    TGPBrush(platform::GpBrush *nativeBrush, Status status) : TGPObject(nativeBrush, status) {}
    ~TGPBrush() override;

protected:
    /// A wrapper made first and filled with a brush afterwards.
    explicit TGPBrush(Status status) : TGPObject(nullptr, status) {}
    void SetNativeBrush(platform::GpBrush *nativeBrush) { native_ = nativeBrush; }
};

/// A brush of one colour.
class TGPSolidBrush : public TGPBrush {
public:
    TGPSolidBrush() : TGPBrush(platform::Ok) {}
    explicit TGPSolidBrush(ARGB color);
};

/// A brush of an 8x8 pattern in two colours.
class TGPHatchBrush : public TGPBrush {
public:
    TGPHatchBrush() : TGPBrush(platform::Ok) {}
    TGPHatchBrush(platform::HatchStyle hatchStyle, ARGB foreColor, ARGB backColor = 0xFF000000);
    platform::HatchStyle GetHatchStyle();
    Status GetForegroundColor(ARGB &color);
    Status GetBackgroundColor(ARGB &color);
};

/// A brush that tiles (or clamps) its own copy of an image.
class TGPTextureBrush : public TGPBrush {
public:
    TGPTextureBrush() : TGPBrush(platform::Ok) {}
    TGPTextureBrush(const TGPImage *image, platform::WrapMode wrapMode = platform::WrapModeTile);
    TGPTextureBrush(const TGPImage *image, platform::WrapMode wrapMode, const TGPRectF &dstRect);
    TGPTextureBrush(const TGPImage *image, platform::WrapMode wrapMode, float dstX, float dstY,
                    float dstWidth, float dstHeight);
    TGPTextureBrush(const TGPImage *image, platform::WrapMode wrapMode, const TGPRect &dstRect);
    TGPTextureBrush(const TGPImage *image, platform::WrapMode wrapMode, int32_t dstX, int32_t dstY,
                    int32_t dstWidth, int32_t dstHeight);
    /// Nil attributes are allowed.
    TGPTextureBrush(const TGPImage *image, const TGPRectF &dstRect,
                    const TGPImageAttributes *imageAttributes);
    TGPTextureBrush(const TGPImage *image, const TGPRect &dstRect,
                    const TGPImageAttributes *imageAttributes);

    Status ResetTransform();
    Status TranslateTransform(float dx, float dy,
                              platform::MatrixOrder order = platform::MatrixOrderPrepend);
    Status ScaleTransform(float sx, float sy,
                          platform::MatrixOrder order = platform::MatrixOrderPrepend);
    Status RotateTransform(float angle, platform::MatrixOrder order = platform::MatrixOrderPrepend);
    Status SetWrapMode(platform::WrapMode wrapMode);
    platform::WrapMode GetWrapMode();
    /// A new image wrapper around a copy of the texture's image (caller frees).
    TGPImage *GetImage();
};

/// A linear gradient, repeating beyond its extent.
class TGPLinearGradientBrush : public TGPBrush {
public:
    TGPLinearGradientBrush() = default;
    TGPLinearGradientBrush(const TGPPointF &point1, const TGPPointF &point2, ARGB color1,
                           ARGB color2);
    TGPLinearGradientBrush(const TGPPoint &point1, const TGPPoint &point2, ARGB color1,
                           ARGB color2);
    TGPLinearGradientBrush(const TGPRectF &rect, ARGB color1, ARGB color2,
                           platform::LinearGradientMode mode);
    TGPLinearGradientBrush(const TGPRect &rect, ARGB color1, ARGB color2,
                           platform::LinearGradientMode mode);
    TGPLinearGradientBrush(const TGPRectF &rect, ARGB color1, ARGB color2, float angle,
                           bool isAngleScalable = false);
    TGPLinearGradientBrush(const TGPRect &rect, ARGB color1, ARGB color2, float angle,
                           bool isAngleScalable = false);

    Status SetGammaCorrection(bool useGammaCorrection);
    /// Colours at positions 0..1; a count of 0 or less is refused without a call.
    Status SetInterpolationColors(const ARGB *presetColors, const float *blendPositions,
                                  int32_t count);
};

/// A gradient from a path's outline towards its centre.
class TGPPathGradientBrush : public TGPBrush {
public:
    TGPPathGradientBrush() = default;
    explicit TGPPathGradientBrush(const TGPGraphicsPath *path);

    /// Colours at positions 0 (outline) .. 1 (centre); refused without a call for a count of 0
    /// or less or nil colours.
    Status SetInterpolationColors(const ARGB *presetColors, const float *blendPositions,
                                  int32_t count);
    Status SetGammaCorrection(bool useGammaCorrection);
    Status SetWrapMode(platform::WrapMode wrapMode);
    /// Both return the kept status after recording.
    Status GetCenterColor(ARGB &color);
    Status SetCenterColor(ARGB color);
    int32_t GetPointCount();
    Status GetCenterPoint(TGPPointF &point);
    Status GetCenterPoint(TGPPoint &point);
    Status SetCenterPoint(const TGPPointF &point);
    Status SetCenterPoint(const TGPPoint &point);
    /// Reads the surround colours; count is the room and becomes the number read.
    Status GetSurroundColors(ARGB *colors, int32_t &count);
    /// Sets up to one surround colour per outline point; count becomes the number taken.
    Status SetSurroundColors(const ARGB *colors, int32_t &count);
};

} // namespace graphics

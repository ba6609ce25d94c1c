#pragma once
// Brushes: solid, hatch, texture, linear gradient and path gradient.

#include "platform/gdiplus/Types.h"

namespace platform {

/// The 53 hatch patterns, each an 8x8 pattern anchored at the device origin.
enum HatchStyle : int {
    HatchStyleHorizontal = 0,
    HatchStyleVertical,
    HatchStyleForwardDiagonal,
    HatchStyleBackwardDiagonal,
    HatchStyleCross,
    HatchStyleDiagonalCross,
    HatchStyle05Percent,
    HatchStyle10Percent,
    HatchStyle20Percent,
    HatchStyle25Percent,
    HatchStyle30Percent,
    HatchStyle40Percent,
    HatchStyle50Percent,
    HatchStyle60Percent,
    HatchStyle70Percent,
    HatchStyle75Percent,
    HatchStyle80Percent,
    HatchStyle90Percent,
    HatchStyleLightDownwardDiagonal,
    HatchStyleLightUpwardDiagonal,
    HatchStyleDarkDownwardDiagonal,
    HatchStyleDarkUpwardDiagonal,
    HatchStyleWideDownwardDiagonal,
    HatchStyleWideUpwardDiagonal,
    HatchStyleLightVertical,
    HatchStyleLightHorizontal,
    HatchStyleNarrowVertical,
    HatchStyleNarrowHorizontal,
    HatchStyleDarkVertical,
    HatchStyleDarkHorizontal,
    HatchStyleDashedDownwardDiagonal,
    HatchStyleDashedUpwardDiagonal,
    HatchStyleDashedHorizontal,
    HatchStyleDashedVertical,
    HatchStyleSmallConfetti,
    HatchStyleLargeConfetti,
    HatchStyleZigZag,
    HatchStyleWave,
    HatchStyleDiagonalBrick,
    HatchStyleHorizontalBrick,
    HatchStyleWeave,
    HatchStylePlaid,
    HatchStyleDivot,
    HatchStyleDottedGrid,
    HatchStyleDottedDiamond,
    HatchStyleShingle,
    HatchStyleTrellis,
    HatchStyleSphere,
    HatchStyleSmallGrid,
    HatchStyleSmallCheckerBoard,
    HatchStyleLargeCheckerBoard,
    HatchStyleOutlinedDiamond,
    HatchStyleSolidDiamond,
    HatchStyleTotal,
    HatchStyleLargeGrid = HatchStyleCross,
};

/// Direction of a linear gradient over a rectangle.
enum LinearGradientMode : int {
    LinearGradientModeHorizontal = 0,
    LinearGradientModeVertical = 1,
    LinearGradientModeForwardDiagonal = 2,
    LinearGradientModeBackwardDiagonal = 3,
};

/// Releases a brush of any kind.
Status GdipDeleteBrush(GpBrush *brush);
Status GdipCreateSolidFill(ARGB color, GpBrush **brush);

// Hatch brushes.
Status GdipCreateHatchBrush(HatchStyle hatchStyle, ARGB foreColor, ARGB backColor, GpBrush **brush);
Status GdipGetHatchStyle(GpBrush *brush, HatchStyle *hatchStyle);
Status GdipGetHatchForegroundColor(GpBrush *brush, ARGB *foreColor);
Status GdipGetHatchBackgroundColor(GpBrush *brush, ARGB *backColor);

// Texture brushes: each keeps its own copy of the image (or of the given part of it), tiled
// from the world origin.
Status GdipCreateTexture(GpImage *image, WrapMode wrapMode, GpBrush **texture);
Status GdipCreateTexture2(GpImage *image, WrapMode wrapMode, float x, float y, float width,
                          float height, GpBrush **texture);
Status GdipCreateTexture2I(GpImage *image, WrapMode wrapMode, int x, int y, int width, int height,
                           GpBrush **texture);
Status GdipCreateTextureIA(GpImage *image, const GpImageAttributes *imageAttributes, float x,
                           float y, float width, float height, GpBrush **texture);
Status GdipCreateTextureIAI(GpImage *image, const GpImageAttributes *imageAttributes, int x, int y,
                            int width, int height, GpBrush **texture);
Status GdipResetTextureTransform(GpBrush *brush);
Status GdipTranslateTextureTransform(GpBrush *brush, float dx, float dy, MatrixOrder order);
Status GdipScaleTextureTransform(GpBrush *brush, float sx, float sy, MatrixOrder order);
Status GdipRotateTextureTransform(GpBrush *brush, float angle, MatrixOrder order);
Status GdipSetTextureWrapMode(GpBrush *brush, WrapMode wrapMode);
Status GdipGetTextureWrapMode(GpBrush *brush, WrapMode *wrapMode);
/// A new image, a copy of the texture's, owned by the caller.
Status GdipGetTextureImage(GpBrush *brush, GpImage **image);

// Linear gradients: between two points, over a rectangle by mode, or over a rectangle at an
// angle (clockwise from the x axis; scalable angles stretch with the rectangle).
Status GdipCreateLineBrush(const GpPointF *point1, const GpPointF *point2, ARGB color1, ARGB color2,
                           WrapMode wrapMode, GpBrush **lineGradient);
Status GdipCreateLineBrushI(const GpPoint *point1, const GpPoint *point2, ARGB color1, ARGB color2,
                            WrapMode wrapMode, GpBrush **lineGradient);
Status GdipCreateLineBrushFromRect(const GpRectF *rect, ARGB color1, ARGB color2,
                                   LinearGradientMode mode, WrapMode wrapMode,
                                   GpBrush **lineGradient);
Status GdipCreateLineBrushFromRectI(const GpRect *rect, ARGB color1, ARGB color2,
                                    LinearGradientMode mode, WrapMode wrapMode,
                                    GpBrush **lineGradient);
Status GdipCreateLineBrushFromRectWithAngle(const GpRectF *rect, ARGB color1, ARGB color2,
                                            float angle, BOOL isAngleScalable, WrapMode wrapMode,
                                            GpBrush **lineGradient);
Status GdipCreateLineBrushFromRectWithAngleI(const GpRect *rect, ARGB color1, ARGB color2,
                                             float angle, BOOL isAngleScalable, WrapMode wrapMode,
                                             GpBrush **lineGradient);
Status GdipSetLineGammaCorrection(GpBrush *brush, BOOL useGammaCorrection);
/// Colours at positions from 0 (first) to 1 (last), replacing the two end colours.
Status GdipSetLinePresetBlend(GpBrush *brush, const ARGB *blend, const float *positions, int count);

// Path gradients: the path's outline in the surround colours, blending towards the centre colour
// at the centre point; nothing is painted outside the path.
Status GdipCreatePathGradientFromPath(const GpPath *path, GpBrush **polyGradient);
/// Colours at positions from 0 (the outline) to 1 (the centre).
Status GdipSetPathGradientPresetBlend(GpBrush *brush, const ARGB *blend, const float *positions,
                                      int count);
Status GdipSetPathGradientGammaCorrection(GpBrush *brush, BOOL useGammaCorrection);
Status GdipSetPathGradientWrapMode(GpBrush *brush, WrapMode wrapMode);
Status GdipGetPathGradientCenterColor(GpBrush *brush, ARGB *color);
Status GdipSetPathGradientCenterColor(GpBrush *brush, ARGB color);
/// Number of points of the flattened outline.
Status GdipGetPathGradientPointCount(GpBrush *brush, int *count);
Status GdipGetPathGradientCenterPoint(GpBrush *brush, GpPointF *point);
Status GdipGetPathGradientCenterPointI(GpBrush *brush, GpPoint *point);
Status GdipSetPathGradientCenterPoint(GpBrush *brush, const GpPointF *point);
Status GdipSetPathGradientCenterPointI(GpBrush *brush, const GpPoint *point);
Status GdipGetPathGradientSurroundColorCount(GpBrush *brush, int *count);
/// Reads the surround colours; *count is the room in `colors` and becomes the number written.
Status GdipGetPathGradientSurroundColorsWithCount(GpBrush *brush, ARGB *colors, int *count);
/// One colour per outline point (fewer: the last repeats); *count becomes the number taken.
Status GdipSetPathGradientSurroundColorsWithCount(GpBrush *brush, const ARGB *colors, int *count);
/// Scales of the centre area that is painted in the centre colour (0 to 1).
Status GdipSetPathGradientFocusScales(GpBrush *brush, float xScale, float yScale);

} // namespace platform

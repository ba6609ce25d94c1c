#pragma once
// Image attributes: colour adjustments applied when an image is drawn (colour keys and the
// others that callers set).

#include "platform/gdiplus/Types.h"

namespace platform {

/// Which kind of drawing an adjustment applies to.
enum ColorAdjustType : int {
    ColorAdjustTypeDefault = 0,
    ColorAdjustTypeBitmap = 1,
    ColorAdjustTypeBrush = 2,
    ColorAdjustTypePen = 3,
    ColorAdjustTypeText = 4,
    ColorAdjustTypeCount = 5,
    ColorAdjustTypeAny = 6,
};

/// Which colours a colour matrix touches.
enum ColorMatrixFlags : int {
    ColorMatrixFlagsDefault = 0,
    ColorMatrixFlagsSkipGrays = 1,
    ColorMatrixFlagsAltGray = 2,
};

/// Output channels of the colour separation.
enum ColorChannelFlags : int {
    ColorChannelFlagsC = 0,
    ColorChannelFlagsM = 1,
    ColorChannelFlagsY = 2,
    ColorChannelFlagsK = 3,
    ColorChannelFlagsLast = 4,
};

/// A 5x5 matrix on (R, G, B, A, 1) row vectors with components from 0 to 1.
struct ColorMatrix {
    float m[5][5];
};

/// One entry of a colour remap table.
struct ColorMap {
    ARGB oldColor;
    ARGB newColor;
};

/// A palette; Count entries follow in place.
struct ColorPalette {
    uint32_t Flags;
    uint32_t Count;
    ARGB Entries[1];
};

// Creation and release.
Status GdipCreateImageAttributes(GpImageAttributes **imageattr);
Status GdipCloneImageAttributes(const GpImageAttributes *imageattr,
                                GpImageAttributes **cloneImageattr);
Status GdipDisposeImageAttributes(GpImageAttributes *imageattr);
Status GdipSetImageAttributesToIdentity(GpImageAttributes *imageattr, ColorAdjustType type);
Status GdipResetImageAttributes(GpImageAttributes *imageattr, ColorAdjustType type);

// Adjustments, each switched on or off by `enableFlag`.
Status GdipSetImageAttributesColorMatrix(GpImageAttributes *imageattr, ColorAdjustType type,
                                         BOOL enableFlag, const ColorMatrix *colorMatrix,
                                         const ColorMatrix *grayMatrix, ColorMatrixFlags flags);
Status GdipSetImageAttributesThreshold(GpImageAttributes *imageattr, ColorAdjustType type,
                                       BOOL enableFlag, float threshold);
Status GdipSetImageAttributesGamma(GpImageAttributes *imageattr, ColorAdjustType type,
                                   BOOL enableFlag, float gamma);
Status GdipSetImageAttributesNoOp(GpImageAttributes *imageattr, ColorAdjustType type,
                                  BOOL enableFlag);
/// Pixels whose red, green and blue each lie between the keys' become transparent.
Status GdipSetImageAttributesColorKeys(GpImageAttributes *imageattr, ColorAdjustType type,
                                       BOOL enableFlag, ARGB colorLow, ARGB colorHigh);
Status GdipSetImageAttributesOutputChannel(GpImageAttributes *imageattr, ColorAdjustType type,
                                           BOOL enableFlag, ColorChannelFlags channelFlags);
Status GdipSetImageAttributesOutputChannelColorProfile(GpImageAttributes *imageattr,
                                                       ColorAdjustType type, BOOL enableFlag,
                                                       const WCHAR *colorProfileFilename);
Status GdipSetImageAttributesRemapTable(GpImageAttributes *imageattr, ColorAdjustType type,
                                        BOOL enableFlag, uint32_t mapSize, const ColorMap *map);
Status GdipSetImageAttributesWrapMode(GpImageAttributes *imageAttr, WrapMode wrap, ARGB argb,
                                      BOOL clamp);
Status GdipGetImageAttributesAdjustedPalette(GpImageAttributes *imageAttr,
                                             ColorPalette *colorPalette,
                                             ColorAdjustType colorAdjustType);

} // namespace platform

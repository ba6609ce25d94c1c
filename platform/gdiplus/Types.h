#pragma once
// Values shared by every family of the vector drawing calls: status codes, colours, geometry,
// the opaque object handles and the enumerations that several families take.

#include "platform/gdi/GdiHandles.h"

#include <cstdint>

namespace platform {

/// Result of every drawing call, numbered as callers expect.
enum Status : int {
    Ok = 0,
    GenericError = 1,
    InvalidParameter = 2,
    OutOfMemory = 3,
    ObjectBusy = 4,
    InsufficientBuffer = 5,
    NotImplemented = 6,
    Win32Error = 7,
    WrongState = 8,
    Aborted = 9,
    FileNotFound = 10,
    ValueOverflow = 11,
    AccessDenied = 12,
    UnknownImageFormat = 13,
    FontFamilyNotFound = 14,
    FontStyleNotFound = 15,
    NotTrueTypeFont = 16,
    UnsupportedGdiplusVersion = 17,
    GdiplusNotInitialized = 18,
    PropertyNotFound = 19,
    PropertyNotSupported = 20,
};

/// The platform's truth value: nonzero for true.
using BOOL = int;
/// A UTF-16 code unit; strings come with a length in code units or -1 up to a zero terminator.
using WCHAR = char16_t;
/// Straight (not premultiplied) colour 0xAARRGGBB.
using ARGB = uint32_t;

/// A rectangle in float world units.
struct GpRectF {
    float X, Y, Width, Height;
};
/// A rectangle in whole units.
struct GpRect {
    int X, Y, Width, Height;
};
/// A point in float world units.
struct GpPointF {
    float X, Y;
};
/// A point in whole units.
struct GpPoint {
    int X, Y;
};

// Opaque objects behind the handles; callers only pass pointers to them around.
struct GpGraphics;
struct GpBrush;
struct GpPen;
struct GpPath;
struct GpRegion;
struct GpMatrix;
struct GpImage;
struct GpImageAttributes;
struct GpFontFamily;
struct GpFontCollection;
struct GpFont;
struct GpStringFormat;
/// A bitmap is an image whose pixels can be read and written.
using GpBitmap = GpImage;

/// Units of measure for pens, fonts and source rectangles.
enum Unit : int {
    UnitWorld = 0,
    UnitDisplay = 1,
    UnitPixel = 2,
    UnitPoint = 3,
    UnitInch = 4,
    UnitDocument = 5,
    UnitMillimeter = 6,
};

/// Fill rule of paths and polygons.
enum FillMode : int {
    FillModeAlternate = 0,
    FillModeWinding = 1,
};

/// How brushes continue beyond their own extent.
enum WrapMode : int {
    WrapModeTile = 0,
    WrapModeTileFlipX = 1,
    WrapModeTileFlipY = 2,
    WrapModeTileFlipXY = 3,
    WrapModeClamp = 4,
};

/// Whether a new transform goes before (prepend) or after (append) the existing one.
enum MatrixOrder : int {
    MatrixOrderPrepend = 0,
    MatrixOrderAppend = 1,
};

/// How a new shape is combined with a region or clip.
enum CombineMode : int {
    CombineModeReplace = 0,
    CombineModeIntersect = 1,
    CombineModeUnion = 2,
    CombineModeXor = 3,
    CombineModeExclude = 4,
    CombineModeComplement = 5,
};

} // namespace platform

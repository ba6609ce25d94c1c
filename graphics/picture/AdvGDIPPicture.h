// The picture of every picture property of the drawing layer: encoded image bytes kept as they
// were loaded, decoded afresh each time they are measured or drawn.
#pragma once

#include "graphics/helpers/Color.h"
#include "graphics/helpers/Geometry.h"
#include "graphics/wrappers/GPTypes.h"

#include "platform/rtl/Method.h"
#include "platform/rtl/Persistent.h"

#include <cstdint>
#include <string>

namespace platform {
class TMemoryStream;
class TStream;
} // namespace platform

namespace graphics {

class TGPGraphics;
class TGPGraphicsPath;

/// How the transparent colour of a bitmap picture is chosen.
enum TTransparentMode { tmAuto, tmFixed };

/// Holds the encoded bytes of one image in any format the drawing calls decode.
class TAdvGDIPPicture : public platform::TPersistent {
    PLATFORM_CLASS(platform::TPersistent)
public:
    TAdvGDIPPicture();
    ~TAdvGDIPPicture() override;

    /// Copies another picture's bytes; nil clears (OnChange, then OnClear); a picture assigned
    /// to itself only reports the change; other sources leave the picture empty.
    void Assign(platform::TPersistent *Source) override;
    /// Streams the held bytes as the binary property "Data" (only when not empty).
    void DefineProperties(platform::TFiler &filer) override;

    /// True while no image is held.
    bool Empty() const { return FIsEmpty; }
    /// Size in pixels as last measured or drawn.
    int32_t Width() const { return FWidth; }
    int32_t Height() const { return FHeight; }
    /// Set by drawing: bits per pixel, alpha, palette and pixel format of the image.
    int32_t PixelDepth() const { return FPixelDepth; }
    bool HasAlpha() const { return FHasAlpha; }
    bool HasPalette() const { return FHasPalette; }
    int32_t PixelFormat() const { return FPixelFormat; }

    /// Whether a bitmap picture keys out its transparent colour.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value) { FTransparent = Value; }
    TTransparentMode BitmapTransparentMode() const { return FBitmapTransparentMode; }
    void SetBitmapTransparentMode(TTransparentMode Value) { FBitmapTransparentMode = Value; }
    TColor BitmapTransparentColor() const { return FBitmapTransparentColor; }
    void SetBitmapTransparentColor(TColor Value) { FBitmapTransparentColor = Value; }
    /// Identifier the picture cache finds pictures by.
    const std::string &ID() const { return FID; }
    void SetID(const std::string &Value) { FID = Value; }

    /// Reads a whole file; never raises: a failure leaves the picture empty.
    void LoadFromFile(const std::string &FileName);
    /// Copies a whole non-empty stream (from its start), measures, raises OnChange.
    void LoadFromStream(platform::TStream *Stream);
    /// As LoadFromStream without OnChange: the streamed "Data".
    void ReadData(platform::TStream *Stream);
    /// Writes the held bytes unchanged.
    void SaveToStream(platform::TStream *Stream) const;
    void WriteData(platform::TStream *Stream) const { SaveToStream(Stream); }

    /// Decodes the bytes and takes the image's size; false when empty or undecodable to a
    /// stream.
    bool GetImageSizes();
    /// Takes the size from the file's header by its extension.
    void GetImageSizesFromFileName(const std::string &FileName);

    /// Draws at natural size at the rectangle's corner (keyed bitmaps) or scaled into it.
    void GDIPDraw(TGPGraphics *Graphics, const TRect &Rect);
    /// Draws scaled into the rectangle; does nothing when called again while drawing.
    void GDIPDraw(TGPGraphics *Graphics, const TGPRectF &Rect);
    /// Fills the path or rectangle with the image tiled from the surface origin.
    void FillPath(TGPGraphics *graphics, const TGPGraphicsPath *Path);
    void FillRect(TGPGraphics *graphics, const TGPRectF &R);

    /// Raised after the picture changed.
    platform::TNotifyEvent OnChange;
    /// Raised when the picture was cleared or is about to be reloaded.
    platform::TNotifyEvent OnClear;

private:
    class Decoded;
    template <class Use> bool WithImage(Use use);
    void DrawDecoded(TGPGraphics *graphics, Decoded &decoded, const TGPRectF &dest,
                     bool naturalSize);
    void Changed();
    void Cleared();

    bool FDrawing = false;
    platform::TMemoryStream *FDatastream;
    bool FIsEmpty = true;
    int32_t FWidth = 0, FHeight = 0;
    bool FTransparent = false;
    TTransparentMode FBitmapTransparentMode = tmAuto;
    TColor FBitmapTransparentColor = clWhite;
    std::string FID;
    int32_t FPixelDepth = 0;
    bool FHasAlpha = false, FHasPalette = false;
    int32_t FPixelFormat = 0;
};

} // namespace graphics

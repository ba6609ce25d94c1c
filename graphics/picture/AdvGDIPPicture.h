// The picture of every picture property of the drawing layer: encoded image bytes kept as they
// were loaded, decoded once when first measured or drawn after they changed.
#pragma once

#include "graphics/helpers/Color.h"
#include "graphics/helpers/Geometry.h"
#include "graphics/wrappers/GPTypes.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Graphic.h"
#include "platform/rtl/Method.h"
#include "platform/ui/ModuleHandle.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class TMemoryStream;
class TStream;
} // namespace platform

namespace graphics {

class TGPGraphics;
class TGPGraphicsPath;
class TGPImage;

using platform::TTransparentMode;

/// Holds the encoded bytes of one image in any format the drawing calls decode.
class TAdvGDIPPicture : public platform::TGraphic {
    PLATFORM_CLASS(platform::TGraphic)
public:
    TAdvGDIPPicture();
    ~TAdvGDIPPicture() override;

    /// Copies another picture's bytes, or a bitmap's, icon's or picture's saved form; nil
    /// clears (OnChange, then OnClear); a picture assigned to itself only reports the change;
    /// other sources leave the picture empty.
    void Assign(platform::TPersistent *Source) override;

    /// True while no image is held.
    bool Empty() const override { return FIsEmpty; }
    /// Size in pixels as last measured or drawn.
    int32_t Width() const override { return FWidth; }
    int32_t Height() const override { return FHeight; }
    /// Set by drawing: bits per pixel, alpha, palette and pixel format of the image.
    int32_t PixelDepth() const { return FPixelDepth; }
    bool HasAlpha() const { return FHasAlpha; }
    bool HasPalette() const { return FHasPalette; }
    int32_t PixelFormat() const { return FPixelFormat; }

    TTransparentMode BitmapTransparentMode() const { return FBitmapTransparentMode; }
    void SetBitmapTransparentMode(TTransparentMode Value) { FBitmapTransparentMode = Value; }
    TColor BitmapTransparentColor() const { return FBitmapTransparentColor; }
    void SetBitmapTransparentColor(TColor Value) { FBitmapTransparentColor = Value; }
    /// Identifier the picture cache finds pictures by.
    const std::string &ID() const { return FID; }
    void SetID(const std::string &Value) { FID = Value; }

    /// Reads a whole file; never raises: a failure leaves the picture empty.
    void LoadFromFile(const std::string &FileName);
    /// Loads the embedded data resource of that name; nothing when there is none.
    void LoadFromResourceName(platform::HINSTANCE Instance, const std::string &ResName);
    /// Loads the embedded data resource of that number; raises EResNotFound when there is none.
    void LoadFromResourceID(platform::HINSTANCE Instance, int32_t ResID);
    /// "RES://name" loads a resource of the program, "FILE://path" a file; others: nothing.
    void LoadFromURL(const std::string &url);
    /// Copies a whole non-empty stream (from its start), measures, raises OnChange.
    void LoadFromStream(platform::TStream &Stream) override;
    /// As LoadFromStream without OnChange: the form's "Data".
    void ReadData(platform::TStream &Stream) override;
    /// Writes the held bytes unchanged.
    void SaveToStream(platform::TStream &Stream) override;
    void WriteData(platform::TStream &Stream) override { SaveToStream(Stream); }

    /// Decodes the bytes and takes the image's size; false when empty or undecodable to a
    /// stream.
    bool GetImageSizes();
    /// The image the bytes decode to, kept until they change; nullptr while empty.
    TGPImage *DecodedImage();
    /// Takes the size from the file's header by its extension.
    void GetImageSizesFromFileName(const std::string &FileName);

    /// Paints on a canvas: bitmaps at their own size with their key colour left out, other
    /// formats stretched into the rectangle.
    void Draw(platform::TCanvas &ACanvas, const TRect &Rect) override;
    /// Draws at natural size at the rectangle's corner (keyed bitmaps) or scaled into it.
    void GDIPDraw(TGPGraphics *Graphics, const TRect &Rect);
    /// Draws scaled into the rectangle; does nothing when called again while drawing.
    void GDIPDraw(TGPGraphics *Graphics, const TGPRectF &Rect);
    /// Fills the path or rectangle with the image tiled from the surface origin.
    void FillPath(TGPGraphics *graphics, const TGPGraphicsPath *Path);
    void FillRect(TGPGraphics *graphics, const TGPRectF &R);

    /// Raised when the picture was cleared or is about to be reloaded.
    platform::TNotifyEvent OnClear;

private:
    class Decoded;
    template <class Use> bool WithImage(Use use);
    void DrawDecoded(TGPGraphics *graphics, Decoded &decoded, const TGPRectF &dest,
                     bool naturalSize);
    void CopyGraphic(platform::TGraphic *graphic);
    void Cleared();

    bool FDrawing = false;
    platform::TMemoryStream *FDatastream;
    std::unique_ptr<Decoded> FDecoded;
    bool FIsEmpty = true;
    int32_t FWidth = 0, FHeight = 0;
    TTransparentMode FBitmapTransparentMode = platform::tmAuto;
    TColor FBitmapTransparentColor = clWhite;
    std::string FID;
    int32_t FPixelDepth = 0;
    bool FHasAlpha = false, FHasPalette = false;
    int32_t FPixelFormat = 0;
};

} // namespace graphics

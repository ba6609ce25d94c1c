#include "graphics/picture/AdvGDIPPicture.h"

#include "graphics/helpers/MakeColor.h"
#include "graphics/picture/HeaderProbes.h"
#include "graphics/surface/GPGraphics.h"
#include "graphics/wrappers/GPBrushes.h"
#include "graphics/wrappers/GPImage.h"
#include "graphics/wrappers/GPImageAttributes.h"

#include "platform/gdi/Canvas.h"
#include "platform/graphics/CanvasDraw.h"
#include "platform/graphics/Icon.h"
#include "platform/graphics/Picture.h"
#include "platform/resources/Resources.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/ComStream.h"
#include "platform/rtl/MemoryStream.h"

#include <algorithm>
#include <cctype>

namespace graphics {

using namespace platform;

PLATFORM_DESCRIBE(TAdvGDIPPicture, )

// The held bytes as a stream on a global block, and the image decoded from it.
class TAdvGDIPPicture::Decoded {
public:
    Decoded(Ref<IStream> stream) : Stream(std::move(stream)), Image(Rewound()) {}

    /// The stream at its start, as the decoders read it.
    IStream *Rewound() {
        Stream->Seek(0, STREAM_SEEK_SET, nullptr);
        return Stream.get();
    }

    Ref<IStream> Stream;
    TGPImage Image;
};

TAdvGDIPPicture::TAdvGDIPPicture() : FDatastream(new TMemoryStream) {}

TAdvGDIPPicture::~TAdvGDIPPicture() {
    Free(FDatastream);
}

template <class Use> bool TAdvGDIPPicture::WithImage(Use use) {
    const int64_t size = FDatastream->Size();
    if (FIsEmpty || size == 0)
        return false;
    // Decoded once per change of the bytes, not at every measure or draw.
    if (!FDecoded) {
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size_t(size));
        if (!block)
            throw Exception("Could not allocate memory for image");
        Ref<IStream> stream;
        if (CreateStreamOnHGlobal(block, true, stream) != S_OK || !stream) {
            GlobalFree(block);
            return false;
        }
        stream->Write(FDatastream->Memory(), uint32_t(size), nullptr);
        FDecoded = std::make_unique<Decoded>(stream);
    }
    use(*FDecoded);
    return true;
}

TGPImage *TAdvGDIPPicture::DecodedImage() {
    TGPImage *image = nullptr;
    WithImage([&](Decoded &d) { image = &d.Image; });
    return image;
}

void TAdvGDIPPicture::Cleared() {
    if (OnClear)
        OnClear(this);
}

void TAdvGDIPPicture::Assign(TPersistent *Source) {
    if (Source == this) {
        // Clearing first would lose the bytes it is about to copy.
        Changed();
        return;
    }
    FDecoded.reset();
    FIsEmpty = true;
    if (!Source) {
        FDatastream->Clear();
        Changed();
        Cleared();
        return;
    }
    if (auto *picture = dynamic_cast<TAdvGDIPPicture *>(Source)) {
        FDatastream->Clear();
        picture->SaveToStream(*FDatastream);
        FIsEmpty = FDatastream->Size() == 0;
        Changed();
    } else if (auto *holder = dynamic_cast<TPicture *>(Source)) {
        CopyGraphic(holder->Graphic()); // a picture without a graphic empties this one
    } else if (dynamic_cast<TBitmap *>(Source) || dynamic_cast<TIcon *>(Source)) {
        CopyGraphic(static_cast<TGraphic *>(Source));
    }
    GetImageSizes();
}

// An empty graphic saves no bytes, so the picture stays empty: reporting an image it does not
// hold would stream as an empty "Data" block that reads back empty.
void TAdvGDIPPicture::CopyGraphic(TGraphic *graphic) {
    FDecoded.reset();
    FDatastream->Clear();
    if (graphic && !graphic->Empty()) {
        graphic->SaveToStream(*FDatastream);
        FIsEmpty = FDatastream->Size() == 0;
    }
    Changed();
}

void TAdvGDIPPicture::LoadFromFile(const std::string &FileName) {
    FDecoded.reset();
    try {
        FDatastream->LoadFromFile(FileName);
        FIsEmpty = false;
        Cleared();
        GetImageSizesFromFileName(FileName);
        Changed();
    } catch (...) {
        FIsEmpty = true;
    }
}

void TAdvGDIPPicture::LoadFromResourceName(HINSTANCE Instance, const std::string &ResName) {
    if (!FindResourceBytes(ResName, RT_RCDATA))
        return;
    TResourceStream stream(Instance, ResName, RT_RCDATA);
    LoadFromStream(stream);
}

void TAdvGDIPPicture::LoadFromResourceID(HINSTANCE Instance, int32_t ResID) {
    // A numbered resource goes by "#" and its number, as resource names of numbers do.
    TResourceStream stream(Instance, "#" + std::to_string(ResID), RT_RCDATA);
    LoadFromStream(stream);
}

void TAdvGDIPPicture::LoadFromURL(const std::string &url) {
    std::string upper = url;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    for (const auto &[scheme, isResource] :
         {std::pair{std::string("RES://"), true}, std::pair{std::string("FILE://"), false}}) {
        if (upper.rfind(scheme, 0) != 0)
            continue;
        const std::string rest = url.substr(scheme.size());
        if (!rest.empty() && isResource)
            LoadFromResourceName(HInstance, rest);
        else if (!rest.empty())
            LoadFromFile(rest);
        return;
    }
}

void TAdvGDIPPicture::ReadData(TStream &Stream) {
    if (Stream.Size() <= 0)
        return;
    FDecoded.reset();
    FDatastream->LoadFromStream(Stream);
    FIsEmpty = false;
    GetImageSizes();
}

void TAdvGDIPPicture::LoadFromStream(TStream &Stream) {
    if (Stream.Size() <= 0)
        return;
    ReadData(Stream);
    Changed();
}

void TAdvGDIPPicture::SaveToStream(TStream &Stream) {
    Stream.WriteBuffer(FDatastream->Memory(), FDatastream->Size());
}

bool TAdvGDIPPicture::GetImageSizes() {
    return WithImage([this](Decoded &d) {
        FWidth = int32_t(d.Image.GetWidth());
        FHeight = int32_t(d.Image.GetHeight());
    });
}

void TAdvGDIPPicture::GetImageSizesFromFileName(const std::string &FileName) {
    using Probe = void (*)(const std::string &, uint16_t &, uint16_t &);
    static const std::pair<const char *, Probe> probes[] = {
        {".JPG", GetJPGSize}, {".JPEG", GetJPGSize}, {".PNG", GetPNGSize},
        {".BMP", GetBMPSize}, {".TIFF", GetTifSize}, {".GIF", GetGIFSize}};
    if (FIsEmpty || FDatastream->Size() == 0)
        return;
    const size_t dot = FileName.find_last_of("./");
    std::string extension =
        dot != std::string::npos && FileName[dot] == '.' ? FileName.substr(dot) : "";
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    uint16_t width = 0, height = 0;
    for (const auto &[ext, probe] : probes)
        if (extension == ext)
            probe(FileName, width, height);
    FWidth = width;
    FHeight = height;
}

void TAdvGDIPPicture::DrawDecoded(TGPGraphics *graphics, Decoded &decoded, const TGPRectF &dest,
                                  bool naturalSize) {
    TGPImage &image = decoded.Image;
    FHasAlpha = image.HasAlphaChannel();
    FHasPalette = image.HasPalette();
    FPixelDepth = image.GetPixelDepth();
    FPixelFormat = image.GetPixelFormat();
    FWidth = int32_t(image.GetWidth());
    FHeight = int32_t(image.GetHeight());
    if (image.GetFormat() != ifBMP || !Transparent()) {
        graphics->DrawImageRect(&image, dest);
        return;
    }
    ARGB key = MakeColor(255, FBitmapTransparentColor);
    if (FBitmapTransparentMode == tmAuto) {
        TGPBitmap bitmap(decoded.Rewound());
        bitmap.GetPixel(0, FHeight - 1, key);
    }
    TGPImageAttributes attributes;
    attributes.SetColorKey(key, key, ColorAdjustTypeDefault);
    const TGPRectF target =
        naturalSize ? TGPRectF{dest.X, dest.Y, float(FWidth), float(FHeight)} : dest;
    graphics->DrawImage(&image, target, 0, 0, float(FWidth), float(FHeight), UnitPixel,
                        &attributes);
}

void TAdvGDIPPicture::Draw(TCanvas &ACanvas, const TRect &Rect) {
    WithImage([&](Decoded &d) {
        TGPGraphics graphics(ACanvas.Handle());
        if (d.Image.GetFormat() == ifBMP) {
            // Bitmaps go through the platform's bitmap, which leaves its key colour out.
            TBitmap bitmap;
            FDatastream->SetPosition(0);
            bitmap.LoadFromStream(*FDatastream);
            bitmap.SetTransparentMode(tmAuto);
            bitmap.SetTransparent(true);
            platform::Draw(ACanvas, Rect.Left, Rect.Top, bitmap);
            return;
        }
        FWidth = int32_t(d.Image.GetWidth());
        FHeight = int32_t(d.Image.GetHeight());
        graphics.DrawImageRect(&d.Image, Rect.Left, Rect.Top, Rect.Right - Rect.Left,
                               Rect.Bottom - Rect.Top);
    });
}

void TAdvGDIPPicture::GDIPDraw(TGPGraphics *Graphics, const TRect &Rect) {
    WithImage([&](Decoded &d) {
        DrawDecoded(Graphics, d,
                    TGPRectF{float(Rect.Left), float(Rect.Top), float(Rect.Right - Rect.Left),
                             float(Rect.Bottom - Rect.Top)},
                    true);
    });
}

void TAdvGDIPPicture::GDIPDraw(TGPGraphics *Graphics, const TGPRectF &Rect) {
    if (FDrawing)
        return;
    FDrawing = true;
    try {
        WithImage([&](Decoded &d) { DrawDecoded(Graphics, d, Rect, false); });
    } catch (...) {
        FDrawing = false;
        throw;
    }
    FDrawing = false;
}

void TAdvGDIPPicture::FillPath(TGPGraphics *graphics, const TGPGraphicsPath *Path) {
    WithImage([&](Decoded &d) {
        TGPTextureBrush brush(&d.Image, WrapModeTile);
        graphics->FillPath(&brush, Path);
    });
}

void TAdvGDIPPicture::FillRect(TGPGraphics *graphics, const TGPRectF &R) {
    WithImage([&](Decoded &d) {
        TGPTextureBrush brush(&d.Image, WrapModeTile);
        graphics->FillRectangle(&brush, R);
    });
}

} // namespace graphics

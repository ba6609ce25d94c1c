#include "platform/graphics/Bitmap.h"

#include "platform/gdi/Canvas.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/graphics/BmpCodec.h"
#include "platform/graphics/CanvasDraw.h"
#include "platform/graphics/SizedData.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Stream.h"

#include <QPainter>

namespace platform {

PLATFORM_DESCRIBE(TBitmap)

namespace {

// The largest side of a bitmap made in code.
constexpr int32_t kMaxSide = 32767;

} // namespace

TBitmap::TBitmap() = default;

TBitmap::~TBitmap() {
    if (dc_)
        DeleteDeviceContext(dc_);
    Free(canvas_);
}

void TBitmap::Replace(QImage image, QSize size) {
    if (dc_)
        FindDeviceContext(dc_)->EndPainter();
    image_ = std::move(image);
    size_ = size;
    if (dc_)
        FindDeviceContext(dc_)->SetTarget(image_.isNull() ? nullptr : &image_);
    Changed();
}

void TBitmap::SetSize(int32_t width, int32_t height) {
    if (width == Width() && height == Height())
        return;
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide)
        throw EInvalidGraphic("Invalid bitmap size " + std::to_string(width) + " x " +
                              std::to_string(height));
    if (width == 0 || height == 0) {
        Replace(QImage(), QSize(width, height));
        return;
    }
    QImage resized(width, height, QImage::Format_ARGB32);
    if (resized.isNull())
        throw EOutOfMemory("Out of memory for a bitmap");
    resized.fill(Qt::white);
    if (!image_.isNull()) {
        if (dc_)
            FindDeviceContext(dc_)->EndPainter();
        QPainter painter(&resized);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, image_);
    }
    Replace(std::move(resized));
}

void TBitmap::SetTransparentMode(TTransparentMode mode) {
    if (mode == transparentMode_)
        return;
    // Fixing the mode keeps the colour found so far.
    transparentColor_ = TransparentColor();
    transparentMode_ = mode;
    Changed();
}

TColor TBitmap::TransparentColor() const {
    if (transparentMode_ == tmFixed || image_.isNull())
        return ColorToRGB(transparentColor_);
    const QRgb pixel = image_.pixel(0, image_.height() - 1);
    return TColor(qRed(pixel) | qGreen(pixel) << 8 | qBlue(pixel) << 16);
}

void TBitmap::SetTransparentColor(TColor color) {
    transparentColor_ = color;
    transparentMode_ = color == clDefault ? tmAuto : tmFixed;
    Changed();
}

void TBitmap::LoadFromStream(TStream &stream) {
    Replace(DecodeBmp(ReadRemaining(stream)));
}

void TBitmap::SaveToStream(TStream &stream) {
    if (dc_)
        FindDeviceContext(dc_)->EndPainter();
    const std::vector<uint8_t> bytes = image_.isNull() ? std::vector<uint8_t>() : EncodeBmp(image_);
    stream.WriteBuffer(bytes.data(), int64_t(bytes.size()));
}

void TBitmap::ReadData(TStream &stream) {
    Replace(DecodeBmp(ReadSizedData(stream)));
}

void TBitmap::WriteData(TStream &stream) {
    if (dc_)
        FindDeviceContext(dc_)->EndPainter();
    WriteSizedData(stream, image_.isNull() ? std::vector<uint8_t>() : EncodeBmp(image_));
}

void TBitmap::Draw(TCanvas &canvas, const TRect &rect) {
    if (dc_)
        FindDeviceContext(dc_)->EndPainter();
    DrawImage(canvas, rect, TransparentImage(image_, Transparent(), TransparentColor()));
}

void TBitmap::Assign(TPersistent *source) {
    if (auto *other = dynamic_cast<TBitmap *>(source)) {
        if (other->dc_)
            FindDeviceContext(other->dc_)->EndPainter();
        transparentMode_ = other->transparentMode_;
        transparentColor_ = other->transparentColor_;
        SetTransparent(other->Transparent());
        Replace(other->image_, other->size_);
        return;
    }
    TGraphic::Assign(source);
}

void TBitmap::SetImage(const QImage &image) {
    Replace(image.convertToFormat(QImage::Format_ARGB32));
}

TCanvas *TBitmap::Canvas() {
    if (!canvas_) {
        dc_ = RegisterDeviceContext(std::make_unique<DeviceContext>(&image_));
        if (image_.isNull())
            FindDeviceContext(dc_)->SetTarget(nullptr);
        canvas_ = Create<TCanvas>();
        canvas_->SetHandle(dc_);
    }
    return canvas_;
}

QImage TransparentImage(const QImage &image, bool transparent, TColor key) {
    if (!transparent || image.isNull())
        return image;
    QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb match = qRgb(key & 0xFF, (key >> 8) & 0xFF, (key >> 16) & 0xFF) & 0xFFFFFF;
    for (int y = 0; y < keyed.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            if ((line[x] & 0xFFFFFF) == match)
                line[x] = 0;
    }
    return keyed;
}

} // namespace platform

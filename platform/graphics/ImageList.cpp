#include "platform/graphics/ImageList.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/CanvasDraw.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Exceptions.h"

#include <QPainter>

#include <algorithm>

namespace platform {

PLATFORM_DESCRIBE(TImageList, .Property("Height", &TImageList::Height, &TImageList::SetHeight)
                                  .Default(int32_t(16))
                                  .Property("Width", &TImageList::Width, &TImageList::SetWidth)
                                  .Default(int32_t(16)))

namespace {

// The disabled look: each pixel's grey level at half its opacity.
QImage Greyed(const QImage &image) {
    QImage grey = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const int level = qGray(line[x]);
            line[x] = qRgba(level, level, level, qAlpha(line[x]) / 2);
        }
    }
    return grey;
}

} // namespace

TImageList::TImageList(TComponent *AOwner) : TComponent(AOwner) {}

void TImageList::Resize(int32_t width, int32_t height) {
    if (width < 1 || height < 1)
        throw EInvalidOperation("Invalid image size");
    if (width == FWidth && height == FHeight)
        return;
    FWidth = width;
    FHeight = height;
    images_.clear();
}

int32_t TImageList::Add(TBitmap *Image) {
    if (Image == nullptr || Image->Empty())
        throw EInvalidOperation("An image list cannot add an empty bitmap");
    const QImage source =
        TransparentImage(Image->Image(), Image->Transparent(), Image->TransparentColor());
    const int32_t first = Count();
    const int32_t cells = std::max(1, source.width() / FWidth);
    for (int32_t cell = 0; cell < cells; ++cell) {
        QImage image(FWidth, FHeight, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.drawImage(0, 0, source, cell * FWidth, 0, FWidth, FHeight);
        painter.end();
        images_.push_back(std::move(image));
    }
    return first;
}

void TImageList::Draw(TCanvas &Canvas, int32_t X, int32_t Y, int32_t Index, bool Enabled) const {
    if (Index < 0 || Index >= Count())
        return;
    const QImage &image = images_[size_t(Index)];
    DrawImage(Canvas, TRect{X, Y, X + FWidth, Y + FHeight}, Enabled ? image : Greyed(image));
}

} // namespace platform

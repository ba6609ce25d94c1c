#pragma once

// A white image with a device context on it, as a window's back buffer is, and pixel helpers.

#include "platform/gdi/DeviceContext.h"

#include <QImage>
#include <memory>

struct ImageContext {
    explicit ImageContext(int width = 40, int height = 40)
        : image(width, height, QImage::Format_ARGB32_Premultiplied) {
        image.fill(Qt::white);
        dc = platform::RegisterDeviceContext(std::make_unique<platform::DeviceContext>(&image));
    }
    ~ImageContext() { platform::DeleteDeviceContext(dc); }
    ImageContext(const ImageContext &) = delete;
    ImageContext &operator=(const ImageContext &) = delete;

    /// The pixel after everything drawn so far (ends the painter).
    QRgb Pixel(int x, int y) {
        platform::FindDeviceContext(dc)->EndPainter();
        return image.pixel(x, y) & 0xFFFFFF;
    }

    /// The bounding box of every pixel darker than mid grey in `area` (default: the whole
    /// image; ends the painter).
    QRect Ink(QRect area = QRect()) {
        platform::FindDeviceContext(dc)->EndPainter();
        area = area.isNull() ? image.rect() : area & image.rect();
        QRect box;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    box |= QRect(x, y, 1, 1);
        return box;
    }

    QImage image;
    platform::HDC dc;
};

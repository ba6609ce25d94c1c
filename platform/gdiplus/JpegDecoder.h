#pragma once
// JPEG decoding with libjpeg-turbo. Internal.

#include <QByteArray>
#include <QImage>

namespace platform::gdiplus {

/// The decoded picture (Format_RGB32, or Format_Grayscale8 for grey pictures); a null image
/// when the bytes are not a readable JPEG.
QImage DecodeJpeg(const QByteArray &bytes);

} // namespace platform::gdiplus

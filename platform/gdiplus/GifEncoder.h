#pragma once
// GIF writing with giflib, which Qt's readers lack a writer for. Internal.

#include <QByteArray>
#include <QImage>

namespace platform::gdiplus {

/// The image as a GIF of its 8-bit indexed conversion (transparency through the first palette
/// entry that is mostly transparent); empty when writing fails.
QByteArray EncodeGif(const QImage &image);

} // namespace platform::gdiplus

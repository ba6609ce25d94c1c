#pragma once
// GIF writing with giflib, which Qt's readers lack a writer for. Internal.

#include <QByteArray>
#include <QImage>
#include <vector>

namespace platform::gdiplus {

/// The frames as one GIF, each in its 8-bit indexed conversion (transparency through the first
/// palette entry that is mostly transparent), later frames replacing earlier ones; empty when
/// writing fails.
QByteArray EncodeGif(const std::vector<QImage> &frames);

} // namespace platform::gdiplus

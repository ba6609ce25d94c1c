#pragma once
// TIFF writing with libtiff: Qt's writer puts one picture in a file, a saved series needs one
// page per frame. Internal.

#include <QByteArray>
#include <QImage>
#include <vector>

namespace platform::gdiplus {

/// The frames as one TIFF file, a page each (8-bit RGB, with unassociated alpha where the
/// frame has an alpha channel, LZW-compressed); empty when writing fails.
QByteArray EncodeTiff(const std::vector<QImage> &frames);

} // namespace platform::gdiplus

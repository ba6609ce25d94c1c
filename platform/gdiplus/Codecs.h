#pragma once
// Decoding and encoding images: format detection, the pixel format a picture reports, and the
// encoder table. Internal.

#include "platform/gdiplus/ImageObject.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace platform::gdiplus {

/// Decodes a whole encoded picture (its first frame): JPEG with the platform's codec, PNG,
/// BMP, GIF, ICO and TIFF through Qt's readers. UnknownImageFormat for anything else or broken
/// data; OutOfMemory, before decoding, for a claimed size beyond the limits of ImageLimits.h.
Status DecodeImage(const QByteArray &bytes, GpImage **image);

/// Encodes with the encoder of `clsid`; JPEG takes EncoderQuality. FileNotFound for an
/// unknown encoder (as the platform answers), Win32Error when writing fails.
Status EncodeImage(const GpImage &image, const TGUID &clsid, const EncoderParameters *params,
                   QByteArray &encoded);

/// The EncoderSaveFlag value among the parameters, or 0.
uint32_t SaveFlagOf(const EncoderParameters *params);

/// A file of several frames being saved: where it goes, its encoder and the frames so far.
struct FrameSave {
    QString fileName;
    TGUID clsid;
    std::vector<QImage> frames;
};

/// The image's pixels as encoders take them: straight alpha, or opaque.
QImage EncodedPixels(const GpImage &image);

/// Encodes all the frames of a save into one file: GIF and TIFF, NotImplemented for the others.
Status EncodeFrames(const FrameSave &save, QByteArray &encoded);

} // namespace platform::gdiplus

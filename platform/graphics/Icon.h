// The icon picture: an icon file of one or more images.
#pragma once

#include "platform/graphics/EncodedGraphic.h"

#include <optional>

namespace platform {

/// Checks an icon file's directory (reserved 0, type icon or cursor, at least one image, every
/// image within the data) and the size each image's own header claims, before anything decodes
/// it; gives the first image's size. Raises EInvalidGraphic, EImageTooLarge for a claim beyond
/// the picture limits.
QSize MeasureIcon(const std::vector<uint8_t> &bytes);

/// An icon held as its icon-file bytes; its size is the first image's. Forms store the file
/// bytes as they stand.
class TIcon : public TEncodedGraphic {
    PLATFORM_CLASS(TEncodedGraphic)
public:
    /// The largest image of the file.
    QImage Decode() const override;

protected:
    /// MeasureIcon.
    QSize Measure(const std::vector<uint8_t> &bytes) const override;

private:
    // The image the directory lists as largest (the first of equal ones) when it is a PNG
    // image that decodes; nothing otherwise.
    std::optional<QImage> DecodeLargestPng() const;
};

} // namespace platform

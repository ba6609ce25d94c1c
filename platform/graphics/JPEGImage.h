// The JPEG picture, decoded through libjpeg-turbo.
#pragma once

#include "platform/graphics/EncodedGraphic.h"

namespace platform {

/// A JPEG picture held as its file bytes. Forms store a 32-bit byte count before the bytes,
/// under this class name.
class TJPEGImage : public TEncodedGraphic {
    PLATFORM_CLASS(TEncodedGraphic)
public:
    QImage Decode() const override;
    void ReadData(TStream &stream) override;
    void WriteData(TStream &stream) override;

protected:
    QSize Measure(const std::vector<uint8_t> &bytes) const override;
};

} // namespace platform

// What saving an image needs: the encoder of a format and a JPEG quality parameter block.
#pragma once

#include "platform/gdiplus/Image.h"
#include "platform/rtl/Guid.h"

#include <cstdint>

namespace graphics {

/// The image formats the encoders are looked up for.
enum TImageType { itPNG, itBMP, itJPEG, itTIFF, itGIF };

/// The class identifier of the first encoder for the type's MIME type; nil when none.
platform::TGUID GetCLSID(TImageType imageType);

/// An encoder parameter block holding one quality value of its own: copies point at their own
/// value, so the block stays valid however long a caller keeps it.
class TEncoderQualityParameters {
public:
    explicit TEncoderQualityParameters(int32_t quality);
    TEncoderQualityParameters(const TEncoderQualityParameters &other)
        : TEncoderQualityParameters(other.quality_) {}
    TEncoderQualityParameters &operator=(const TEncoderQualityParameters &other);

    /// The block to hand to the encoder.
    const platform::EncoderParameters *Parameters() const { return &block_; }
    /// The quality, clamped to 0..100.
    int32_t Quality() const { return quality_; }

private:
    platform::EncoderParameters block_{};
    int32_t quality_;
};

/// One quality parameter of type Long, clamped to 0..100.
TEncoderQualityParameters GetEncoderQualityParameters(int32_t quality);

} // namespace graphics

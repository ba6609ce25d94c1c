// A platform bitmap handed to the image encoders as a COM stream.
#pragma once

#include "platform/rtl/ComStream.h"

namespace platform {
class TBitmap;
}

namespace graphics {

/// The bitmap saved as BMP into a stream on a movable global block that the stream frees; the
/// position is left after the bytes. Raises "Could not allocate memory for image" when no block
/// can be had; null when no stream can be made.
platform::Ref<platform::IStream> CreateStream(platform::TBitmap &bitmap);

} // namespace graphics

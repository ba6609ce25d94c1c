#include "graphics/picture/BitmapStream.h"

#include "platform/graphics/Bitmap.h"
#include "platform/rtl/MemoryStream.h"

namespace graphics {

using namespace platform;

Ref<IStream> CreateStream(TBitmap &bitmap) {
    TMemoryStream saved;
    bitmap.SaveToStream(saved);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size_t(saved.Size()));
    if (!block)
        throw Exception("Could not allocate memory for image");
    Ref<IStream> stream;
    if (CreateStreamOnHGlobal(block, true, stream) != S_OK || !stream) {
        GlobalFree(block);
        return nullptr;
    }
    stream->Write(saved.Memory(), uint32_t(saved.Size()), nullptr);
    return stream;
}

} // namespace graphics

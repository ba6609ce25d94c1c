// A fill on the clipboard: the binary component stream of a saver that carries the fill's
// published settings, in one global block of exactly the stream's size.
#include "graphics/persistence/FillClipboard.h"

#include "graphics/fill/GDIPFill.h"
#include "graphics/persistence/Saver.h"

#include "platform/ui/Clipboard.h"

#include <cstring>
#include <string_view>

namespace graphics {

platform::UINT CF_GDIPFILL = 0;

void RegisterFillClipboardFormat() {
    if (CF_GDIPFILL == 0)
        CF_GDIPFILL = platform::RegisterClipboardFormatW(u"GDI+ Fill");
}

void TGDIPFill::SaveToClipBoard() {
    const std::string stream = WriteSaverStream(*this);
    platform::HGLOBAL block = platform::GlobalAlloc(platform::GMEM_MOVEABLE, stream.size());
    if (block == nullptr)
        throw platform::EOutOfMemory("Out of memory");
    try {
        std::memcpy(platform::GlobalLock(block), stream.data(), stream.size());
        platform::GlobalUnlock(block);
        platform::Clipboard()->SetAsHandle(CF_GDIPFILL, block);
    } catch (...) {
        platform::GlobalFree(block);
        throw;
    }
}

void TGDIPFill::LoadFromClipBoard() {
    const platform::HGLOBAL block = platform::Clipboard()->GetAsHandle(CF_GDIPFILL);
    if (block == nullptr)
        return;
    const auto *bytes = static_cast<const char *>(platform::GlobalLock(block));
    if (bytes == nullptr)
        return;
    // The reader sees the block's own bytes and nothing past them.
    struct Unlock {
        platform::HGLOBAL block;
        ~Unlock() { platform::GlobalUnlock(block); }
    } unlock{block};
    ReadSaverStream(*this, std::string_view(bytes, platform::GlobalSize(block)));
}

} // namespace graphics

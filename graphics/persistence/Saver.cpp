#include "graphics/persistence/Saver.h"

#include "platform/rtl/ClassBuilder.h"
#include "platform/ui/Clipboard.h"

namespace graphics {

PLATFORM_DESCRIBE(TSaver, .Property("SaveObject", &TSaver::FSaveObject, &TSaver::SetSaveObject))

platform::UINT CF_GDIPFILL() {
    static const platform::UINT format = platform::RegisterClipboardFormatW(u"GDI+ Fill");
    return format;
}

} // namespace graphics

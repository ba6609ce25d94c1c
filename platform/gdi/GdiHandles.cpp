#include "platform/gdi/GdiHandles.h"

#include <atomic>

namespace platform {

std::uintptr_t NewGdiHandleValue() {
    static std::atomic<std::uintptr_t> last{0x1000};
    return ++last;
}

} // namespace platform

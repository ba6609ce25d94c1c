#include "platform/rtl/Object.h"

namespace platform {

void Free(TObject *object) {
    if (!object)
        return;
    object->BeforeDestruction();
    delete object;
}

} // namespace platform

#include "framework/pins/base/PinRegistry.h"

namespace framework {

PinRegistry &Pins() {
    static PinRegistry registry;
    return registry;
}

} // namespace framework

#include "framework/pins/PinRegistry.h"

namespace framework {

PinRegistry &Pins() {
    static PinRegistry registry;
    return registry;
}

} // namespace framework

#include "framework/locks/LockTrace.h"

#include <array>

namespace framework {

std::string_view LockTraceEventName(LockTraceEvent event) {
    static constexpr std::array<std::string_view, 20> names = {
        "None              ", "Error             ", "Create            ", "Destroy           ",
        "BeginWriteCreate  ", "WriteCreate       ", "BeginWriteDestroy ", "WriteDestroy      ",
        "BeginReadCreate   ", "ReadCreate        ", "BeginReadDestroy  ", "ReadDestroy       ",
        "BeginStopCreate   ", "StopCreate        ", "BeginStopDestroy  ", "StopDestroy       ",
        "BeginUnlockCreate ", "UnlockCreate      ", "BeginUnlockDestroy", "UnlockDestroy     ",
    };
    return names.at(static_cast<size_t>(event));
}

} // namespace framework

#pragma once

// The base of the framework's worker threads.

#include "platform/threads/Thread.h"

#include <string>

namespace platform {
class TComponent;
}

namespace framework {

/// Base of the framework's worker threads, named after the component they belong to.
class TLPThread : public platform::TThread {
public:
    explicit TLPThread(std::string AName);

    /// The component's name, or its class name when the name is empty.
    static std::string GetOwnerName(const platform::TComponent *Component);

protected:
    /// Names the calling thread so that tools show which component it belongs to.
    void NameThreadForDebugger();
};

} // namespace framework

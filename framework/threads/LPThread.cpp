#include "framework/threads/LPThread.h"

#include "platform/rtl/Component.h"

namespace framework {

TLPThread::TLPThread(std::string AName) : platform::TThread(std::move(AName)) {}

std::string TLPThread::GetOwnerName(const platform::TComponent *Component) {
    if (!Component)
        return {};
    return Component->Name().empty() ? Component->ClassName() : Component->Name();
}

void TLPThread::NameThreadForDebugger() {
    NameCurrentThread(Name());
}

} // namespace framework

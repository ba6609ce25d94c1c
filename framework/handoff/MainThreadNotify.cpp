#include "framework/handoff/MainThreadNotify.h"

#include "platform/ui/MainThread.h"
#include "platform/ui/MessageTarget.h"

#include <atomic>
#include <unordered_map>

namespace framework {

/// The hidden message target of the main thread, alive while any notifier exists.
class TSLMainWindowNode {
public:
    static platform::HWND AddReff(TSLMainThreadNotify *ANotifyItem) {
        if (!gNode)
            gNode = new TSLMainWindowNode();
        gNode->FNotifyList[ANotifyItem->FSerial] = ANotifyItem;
        return gNode->FWindowHandle;
    }

    static void RemoveReff(TSLMainThreadNotify *ANotifyItem) {
        gNode->FNotifyList.erase(ANotifyItem->FSerial);
        if (gNode->FNotifyList.empty()) {
            delete gNode;
            gNode = nullptr;
        }
    }

private:
    TSLMainWindowNode()
        : FWindowHandle(platform::AllocateHWnd([this](platform::TMessage &m) { Handle(m); })) {}
    ~TSLMainWindowNode() { platform::DeallocateHWnd(FWindowHandle); }

    void Handle(platform::TMessage &m) {
        if (m.Msg != WM_MAINTHREADNOTIFY) {
            m.Result = platform::DefWindowProc(FWindowHandle, m.Msg, m.WParam, m.LParam);
            return;
        }
        const auto it = FNotifyList.find(static_cast<uint64_t>(m.WParam));
        if (it != FNotifyList.end())
            it->second->RunHandler();
    }

    static inline TSLMainWindowNode *gNode = nullptr;
    platform::HWND FWindowHandle;
    std::unordered_map<uint64_t, TSLMainThreadNotify *> FNotifyList;
};

namespace {

std::atomic<uint64_t> gLastSerial{0};

} // namespace

TSLMainThreadNotify::TSLMainThreadNotify(platform::TNotifyEvent AOnNotify)
    : FOnNotify(AOnNotify), FSerial(++gLastSerial), FWindow(TSLMainWindowNode::AddReff(this)) {}

TSLMainThreadNotify::~TSLMainThreadNotify() {
    FOnNotify = nullptr;
    TSLMainWindowNode::RemoveReff(this);
}

void TSLMainThreadNotify::Notify(bool ForcePost) {
    if (platform::IsMainThread() && !ForcePost) {
        RunHandler();
        return;
    }
    if (FSignaled.exchange(true))
        return;
    // A lost post must not leave the notifier signalled for ever.
    if (!platform::PostMessage(FWindow, WM_MAINTHREADNOTIFY, static_cast<platform::WPARAM>(FSerial),
                               0))
        FSignaled = false;
}

void TSLMainThreadNotify::RunHandler() {
    FSignaled = false;
    if (FOnNotify)
        FOnNotify(this);
}

} // namespace framework

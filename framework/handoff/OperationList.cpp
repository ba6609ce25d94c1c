#include "framework/handoff/OperationList.h"

namespace framework {

TSLOperationList::TSLOperationList(IOWLockRef ALock)
    : FLock(ALock ? std::move(ALock) : IOWLockRef(TOWLock::Create())) {}

int TSLOperationList::PushBack(const OperationRef &AValue) {
    LockSection hold = FLock->WriteLock();
    if (!hold)
        return 0;
    FList.push_front(AValue);
    return static_cast<int>(FList.size());
}

int TSLOperationList::Push(const OperationRef &AValue, bool SingleItem) {
    LockSection hold = FLock->WriteLock();
    if (!hold)
        return 0;
    FList.push_back(AValue);
    if (SingleItem)
        FList.erase(FList.begin(), FList.end() - 1);
    return static_cast<int>(FList.size());
}

OperationRef TSLOperationList::Pop() {
    LockSection hold = FLock->WriteLock();
    if (!hold || FList.empty())
        return nullptr;
    OperationRef front = std::move(FList.front());
    FList.pop_front();
    return front;
}

OperationRef TSLOperationList::Peek() {
    LockSection hold = FLock->WriteLock();
    if (!hold || FList.empty())
        return nullptr;
    return FList.front();
}

int TSLOperationList::ItemsCount() {
    LockSection hold = FLock->ReadLock();
    return hold ? static_cast<int>(FList.size()) : 0;
}

void TSLOperationList::Clear() {
    LockSection hold = FLock->WriteLock();
    if (hold)
        FList.clear();
}

} // namespace framework

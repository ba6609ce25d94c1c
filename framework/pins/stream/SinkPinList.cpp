#include "framework/pins/stream/SinkPinList.h"

#include "framework/pins/stream/SinkPin.h"
#include "framework/pins/stream/SourcePin.h"

#include <algorithm>

namespace framework {

int TOWSinkPinList::Count() const {
    LockSection hold = FOwner->ReadLock();
    return static_cast<int>(FList.size());
}

TOWBasicSinkPin *TOWSinkPinList::Items(int Index) const {
    LockSection hold = FOwner->ReadLock();
    return Index >= 0 && Index < static_cast<int>(FList.size()) ? FList[Index] : nullptr;
}

bool TOWSinkPinList::Contains(const TOWBasicPin *APin) const {
    LockSection hold = FOwner->ReadLock();
    return std::find(FList.begin(), FList.end(), APin) != FList.end();
}

std::vector<TOWBasicSinkPin *> TOWSinkPinList::Pins() const {
    LockSection hold = FOwner->ReadLock();
    return FList;
}

void TOWSinkPinList::Add(TOWBasicSinkPin *APin) {
    if (!APin)
        return;
    LockSection hold = FOwner->WriteLock();
    FList.push_back(APin);
    Mirror(APin, true);
}

void TOWSinkPinList::Remove(TOWBasicSinkPin *APin) {
    LockSection hold = FOwner->WriteLock();
    const auto it = std::find(FList.begin(), FList.end(), APin);
    if (it == FList.end())
        return;
    FList.erase(it);
    Mirror(APin, false);
}

void TOWFunctionSinkPinList::Mirror(TOWBasicSinkPin *APin, bool Added) {
    if (Added)
        APin->AddFunctionDependant(FOwner);
    else
        APin->RemoveFunctionDependant(FOwner);
}

void TOWDataTypeSinkPinList::Mirror(TOWBasicSinkPin *APin, bool Added) {
    if (Added)
        APin->AddDataTypeDependant(FOwner);
    else
        APin->RemoveDataTypeDependant(FOwner);
}

} // namespace framework

#include "framework/components/PropertyLock.h"

namespace framework {

ILPLock TLPLock::Create(TLPPropUpdateFunc ANotify) {
    return std::make_shared<TLPLock>(TOWLock::Create(), ANotify);
}

ILPLock TLPLock::CreateCopy(const ILPLock &ALock, TLPPropUpdateFunc ANotify) {
    return std::make_shared<TLPLock>(ALock->Instance().shared_from_this(), ANotify);
}

} // namespace framework

#include "framework/locks/OWObject.h"

namespace framework {

TOWObject::TOWObject() : FIntLock(TOWLock::Create()) {}

LockSection TOWObject::ReadLock() {
    return FIntLock->HoldSection(false, nullptr);
}

LockSection TOWObject::WriteLock() {
    return FIntLock->HoldSection(true, nullptr);
}

LockSection TOWObject::UnlockAll() {
    return FIntLock->UnlockAll();
}

} // namespace framework

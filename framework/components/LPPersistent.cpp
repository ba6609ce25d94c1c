#include "framework/components/LPPersistent.h"

#include "framework/components/CopyProperties.h"
#include "framework/components/LPCollection.h"
#include "framework/components/ZeroFloats.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Exceptions.h"

namespace framework {
namespace {

const ILPLock &Required(const ILPLock &lock) {
    if (!lock)
        throw platform::Exception("Calling TLPPersistent.Create without lock!");
    return lock;
}

} // namespace

PLATFORM_DESCRIBE(TLPPersistent, )
PLATFORM_DESCRIBE(TLPPersistentNotify, )
PLATFORM_DESCRIBE(TLPMasterPumping,
                  .Property("Enabled", &TLPMasterPumping::FEnabled, &TLPMasterPumping::FEnabled)
                      .Default(false)
                      .Property("Priority", &TLPMasterPumping::FPriority,
                                &TLPMasterPumping::FPriority)
                      .Default(0))

TLPPersistent::TLPPersistent() {
    Required(nullptr);
}

TLPPersistent::TLPPersistent(platform::TPersistent *AOwnerProperty, const ILPLock &ALock)
    : FLock(TLPLock::CreateCopy(Required(ALock),
                                TLPPropUpdateFunc(this, &TLPPersistent::PropertyChanged))),
      FOwnerProperty(AOwnerProperty) {}

TLPPersistent::TLPPersistent(TLPPersistent *AOwner)
    : TLPPersistent(AOwner, AOwner ? AOwner->Lock() : nullptr) {}

TLPPersistent::TLPPersistent(TLPCollectionItem *AOwner)
    : TLPPersistent(AOwner, AOwner ? AOwner->Lock() : nullptr) {}

void TLPPersistent::Assign(platform::TPersistent *ASource) {
    LockSection hold = FLock->WriteLock();
    if (dynamic_cast<TLPPersistent *>(ASource))
        CopyPublishedProperties(this, ASource, false);
    else
        platform::TPersistent::Assign(ASource);
}

TLPPersistentNotify::TLPPersistentNotify(platform::TPersistent *AOwnerProperty,
                                         const ILPLock &ALock, platform::TNotifyEvent AOnChange)
    : TLPPersistent(AOwnerProperty, ALock), OnChange(AOnChange) {}

TLPPersistentNotify::TLPPersistentNotify(TLPPersistent *AOwner, platform::TNotifyEvent AOnChange)
    : TLPPersistent(AOwner), OnChange(AOnChange) {}

TLPPersistentNotify::TLPPersistentNotify(TLPCollectionItem *AOwner,
                                         platform::TNotifyEvent AOnChange)
    : TLPPersistent(AOwner), OnChange(AOnChange) {}

void TLPPersistentNotify::PropertyChanged() {
    if (OnChange)
        OnChange(this);
}

} // namespace framework

namespace framework {

void TLPPersistent::DefineProperties(platform::TFiler &Filer) {
    platform::TPersistent::DefineProperties(Filer);
    DefineZeroFloats(Filer, *this);
}

} // namespace framework

#pragma once

// Persistent sub-objects of the framework's components, which share their owner's lock.

#include "framework/components/PropertyLock.h"
#include "platform/rtl/Method.h"
#include "platform/rtl/Persistent.h"

#include <string>

namespace framework {

class TLPCollectionItem;

/// A persistent sub-object of a framework component: it shares its owner's lock (so one hold
/// excludes the owner and all its sub-objects) and keeps a change notify of its own.
class TLPPersistent : public platform::TPersistent {
    PLATFORM_CLASS(platform::TPersistent)
public:
    /// Raises: a sub-object needs a lock to share.
    TLPPersistent();
    /// Shares ALock (raises without one); AOwnerProperty is what GetOwner answers.
    TLPPersistent(platform::TPersistent *AOwnerProperty, const ILPLock &ALock);
    /// Shares the lock of a persistent owner.
    explicit TLPPersistent(TLPPersistent *AOwner);
    /// Shares the lock of a collection item.
    explicit TLPPersistent(TLPCollectionItem *AOwner);

    /// From another persistent sub-object: every published property.
    void Assign(platform::TPersistent *ASource) override;
    /// Adds "_Floats".
    void DefineProperties(platform::TFiler &Filer) override;
    platform::TPersistent *GetOwner() const override { return FOwnerProperty; }

    /// The lock's change notify (base: nothing).
    virtual void PropertyChanged() {}
    /// Told when the owner was renamed (base: nothing).
    virtual void OwnerNameChanged(const std::string &, const std::string &) {}

    /// The sub-object's property lock.
    const ILPLock &Lock() const { return FLock; }

protected:
    ILPLock FLock;
    platform::TPersistent *FOwnerProperty = nullptr;
};

/// A persistent sub-object whose changes raise OnChange.
class TLPPersistentNotify : public TLPPersistent {
    PLATFORM_CLASS(TLPPersistent)
public:
    TLPPersistentNotify(platform::TPersistent *AOwnerProperty, const ILPLock &ALock,
                        platform::TNotifyEvent AOnChange = nullptr);
    explicit TLPPersistentNotify(TLPPersistent *AOwner, platform::TNotifyEvent AOnChange = nullptr);
    explicit TLPPersistentNotify(TLPCollectionItem *AOwner,
                                 platform::TNotifyEvent AOnChange = nullptr);

    /// Raises OnChange when assigned.
    void PropertyChanged() override;
    /// The change event.
    platform::TNotifyEvent OnChange;
};

/// Plain master-pumping settings (no lock, no notify).
class TLPMasterPumping : public TLPPersistent {
    PLATFORM_CLASS(TLPPersistent)
public:
    using TLPPersistent::TLPPersistent;
    bool FEnabled = false;
    int32_t FPriority = 0;
};

} // namespace framework

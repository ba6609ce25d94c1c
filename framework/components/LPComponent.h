#pragma once

// The base of the framework's components: property lock, compare-and-notify setters and the start-
// up hook.

#include "framework/components/PropertyLock.h"
#include "platform/rtl/Component.h"

namespace framework {

/// Base of the framework's components: a property lock, a start-up hook that runs once the
/// component is ready at run time, and "_Floats" streaming of float properties that hold 0.
class TLPComponent : public platform::TComponent {
    PLATFORM_CLASS(platform::TComponent)
public:
    explicit TLPComponent(platform::TComponent *AOwner);
    /// Starts up at once unless designed, loading, or made while an owner loads.
    void AfterConstruction() override;
    /// Starts up after loading unless designed.
    void Loaded() override;
    /// From another framework component: every published property but "Name".
    void Assign(platform::TPersistent *ASource) override;
    /// Adds "_Floats".
    void DefineProperties(platform::TFiler &Filer) override;

    /// The component's start at run time (base: nothing).
    virtual void StartUp() {}
    /// Called after any property changed through the lock (base: nothing).
    virtual void PropertyChanged() {}

    /// The component's property lock.
    const ILPLock &Lock() const { return FLock; }

protected:
    ILPLock FLock;
};

} // namespace framework

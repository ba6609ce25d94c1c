#include "framework/components/LPComponent.h"

#include "framework/components/CopyProperties.h"
#include "framework/components/ZeroFloats.h"
#include "platform/rtl/ClassBuilder.h"

namespace framework {

PLATFORM_DESCRIBE(TLPComponent, )

TLPComponent::TLPComponent(platform::TComponent *AOwner)
    : platform::TComponent(AOwner),
      FLock(TLPLock::Create(TLPPropUpdateFunc(this, &TLPComponent::PropertyChanged))) {}

void TLPComponent::AfterConstruction() {
    platform::TComponent::AfterConstruction();
    const auto state = ComponentState();
    if (state.Contains(platform::csDesigning) || state.Contains(platform::csLoading))
        return;
    for (platform::TComponent *owner = Owner(); owner; owner = owner->Owner())
        if (owner->ComponentState().Contains(platform::csLoading))
            return; // made in code while an owner loads: neither path starts it
    StartUp();
}

void TLPComponent::Loaded() {
    platform::TComponent::Loaded();
    if (!ComponentState().Contains(platform::csDesigning))
        StartUp();
}

void TLPComponent::Assign(platform::TPersistent *ASource) {
    LockSection hold = FLock->WriteLock();
    if (dynamic_cast<TLPComponent *>(ASource))
        CopyPublishedProperties(this, ASource, true);
    else
        platform::TComponent::Assign(ASource);
}

} // namespace framework

namespace framework {

void TLPComponent::DefineProperties(platform::TFiler &Filer) {
    platform::TComponent::DefineProperties(Filer);
    DefineZeroFloats(Filer, *this);
}

} // namespace framework

// The base of the gauge's sub-objects: the gauge they belong to, their change event and the
// compare, store and report step of their writers.
#pragma once

#include "platform/rtl/Method.h"
#include "platform/rtl/Persistent.h"

namespace controls {

class TAdvSmoothGauge;

/// A persistent part of a gauge whose writers report changes through OnChange.
class TGaugePart : public platform::TPersistent {
    PLATFORM_CLASS(platform::TPersistent)

    explicit TGaugePart(TAdvSmoothGauge *AOwner) : FOwner(AOwner) {}

    /// Raised after any value changed.
    platform::TNotifyEvent OnChange;
    /// The gauge, for the streaming system.
    platform::TPersistent *GetOwner() const override;

protected:
    /// Raises OnChange.
    void Changed();
    /// Stores a differing value and reports it; true when it changed.
    template <class V> bool Update(V &field, const V &value) {
        if (field == value)
            return false;
        field = value;
        Changed();
        return true;
    }

    TAdvSmoothGauge *FOwner;
};

} // namespace controls

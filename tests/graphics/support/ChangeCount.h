// Counts the change notices an appearance object raises, and who raised the last one.
#pragma once

#include "platform/rtl/Method.h"
#include "platform/rtl/Object.h"

namespace graphics::test {

/// Bind with Bind(); Count grows by one per notice.
class ChangeCount : public platform::TObject {
public:
    /// The event that counts into this object.
    platform::TNotifyEvent Bind() { return platform::TNotifyEvent(this, &ChangeCount::Changed); }
    void Changed(platform::TObject *sender) {
        ++Count;
        Sender = sender;
    }
    int Count = 0;
    platform::TObject *Sender = nullptr;
};

} // namespace graphics::test

#pragma once
// The smallest and largest size a control may take.

#include "platform/rtl/Method.h"
#include "platform/rtl/Persistent.h"

#include <cstdint>

namespace platform {

/// Limits on a control's size; 0 means no limit. A change is applied to the control at once.
class TSizeConstraints : public TPersistent {
    PLATFORM_CLASS(TPersistent)

    TSizeConstraints() = default;

    int32_t MinWidth() const { return FMinWidth; }
    void SetMinWidth(int32_t value);
    int32_t MinHeight() const { return FMinHeight; }
    void SetMinHeight(int32_t value);
    int32_t MaxWidth() const { return FMaxWidth; }
    void SetMaxWidth(int32_t value);
    int32_t MaxHeight() const { return FMaxHeight; }
    void SetMaxHeight(int32_t value);

    /// Limits a width and a height to the constraints.
    void Apply(int32_t &width, int32_t &height) const;

    /// Fired after a limit changed.
    TNotifyEvent OnChange;

    void Assign(TPersistent *source) override;

private:
    void Update(int32_t &field, int32_t value);

    int32_t FMinWidth = 0;
    int32_t FMinHeight = 0;
    int32_t FMaxWidth = 0;
    int32_t FMaxHeight = 0;
};

} // namespace platform

// The style interface as a control implements it: the owner tree, not a reference count,
// decides the control's life.
#pragma once

#include "graphics/style/SmoothStyle.h"

#include <cstdint>

namespace controls {

/// ISmoothStyle for a component: references are not counted (-1), so taking the interface
/// never frees the control.
class TComponentSmoothStyle : public graphics::ISmoothStyle {
public:
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }
};

} // namespace controls

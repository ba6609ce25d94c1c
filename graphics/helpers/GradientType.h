// The kinds of fill the drawing layer paints.
#pragma once

#include "platform/rtl/TypeInfo.h"

#include <cstdint>

namespace graphics {

/// Kind of fill: solid, gradients, hatch, texture or none (stored as 32 bits).
enum TAdvGradientType : uint32_t {
    gtSolid,
    gtRadial,
    gtVertical,
    gtHorizontal,
    gtForwardDiagonal,
    gtBackwardDiagonal,
    gtAngle,
    gtHatch,
    gtPath,
    gtTexture,
    gtNone
};
PLATFORM_DESCRIBE_ENUM(TAdvGradientType, gtSolid, gtRadial, gtVertical, gtHorizontal,
                       gtForwardDiagonal, gtBackwardDiagonal, gtAngle, gtHatch, gtPath, gtTexture,
                       gtNone)

} // namespace graphics

// The outline of the capacity bar: a rectangle with half circles for ends.
#pragma once

#include "graphics/wrappers/GPPath.h"
#include "graphics/wrappers/GPTypes.h"

#include <memory>

namespace graphics {

/// A closed path of R (rounded to whole pixels) whose ends are half circles of R's height.
std::unique_ptr<TGPGraphicsPath> CreateCapsulePath(const TGPRectF &R);

} // namespace graphics

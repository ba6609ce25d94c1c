// Colour shading of the capacity bar's division lines and legend marks.
#pragma once

#include "graphics/helpers/Color.h"

namespace graphics {

/// The colour (system colours resolved) with every channel scaled to (100 - Percent) %.
TColor DarkenColor(TColor Color, int Percent);

/// A mixed with B: Percent % of A; A itself from 100 on, B itself at 0 and below.
TColor BlendColor(TColor A, TColor B, int Percent);

} // namespace graphics

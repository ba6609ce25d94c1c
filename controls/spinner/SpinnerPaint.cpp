// The spinner's picture: background, columns, shading layers and the selection band.
#include "controls/spinner/AdvSmoothSpinner.h"

namespace controls {

void TAdvSmoothSpinner::Paint() {}

void TAdvSmoothSpinnerColumn::Draw(graphics::TGPGraphics &, const graphics::TGPRectF &) const {}

void TAdvSmoothSpinner::SetComponentStyle(graphics::TSmoothStyle) {}

} // namespace controls

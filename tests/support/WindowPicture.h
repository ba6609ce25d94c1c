// What a shown window puts on screen for one of its controls, through Qt's own composition of
// the control widgets, so a pixel a control leaves unpainted shows what lay beneath.
#pragma once

#include "platform/controls/Form.h"

#include <QImage>

namespace testsupport {

/// Handles the posted messages until the paints they post are handled too.
void PumpPaints();

/// The colour of pixels in a window picture that nothing paints.
inline constexpr QRgb kUnpainted = 0xFFFF00FF;

/// What a shown window paints of `control` (the window itself for the whole client area), over
/// a picture that starts as `beneath`.
QImage WindowPicture(platform::TForm &form, platform::TControl &control, QRgb beneath = kUnpainted);

} // namespace testsupport

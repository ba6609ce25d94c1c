#include "platform/controls/CustomControl.h"

#include "platform/controls/ControlCanvas.h"
#include "platform/gdi/Canvas.h"
#include "platform/rtl/ClassBuilder.h"

namespace platform {

TCustomControl::TCustomControl(TComponent *owner)
    : TWinControl(owner), FCanvas(Create<TCanvas>()) {}

TCustomControl::~TCustomControl() {
    Free(FCanvas);
}

void TCustomControl::PaintWindow(HDC dc) {
    PaintThroughCanvas(*FCanvas, *this, dc, [this] { Paint(); });
}

void TCustomControl::Paint() {}

PLATFORM_DESCRIBE(TCustomControl, )

} // namespace platform

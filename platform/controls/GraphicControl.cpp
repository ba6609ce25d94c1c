#include "platform/controls/GraphicControl.h"

#include "platform/controls/ControlCanvas.h"
#include "platform/gdi/Canvas.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/ui/PaintMessages.h"

namespace platform {

TGraphicControl::TGraphicControl(TComponent *owner) : TControl(owner), FCanvas(Create<TCanvas>()) {}

TGraphicControl::~TGraphicControl() {
    Free(FCanvas);
}

void TGraphicControl::WndProc(TMessage &message) {
    if (message.Msg != WM_PAINT) {
        inherited::WndProc(message);
        return;
    }
    PaintThroughCanvas(*FCanvas, *this, reinterpret_cast<HDC>(message.WParam), [this] { Paint(); });
}

void TGraphicControl::Paint() {}

PLATFORM_DESCRIBE(TGraphicControl, )

} // namespace platform

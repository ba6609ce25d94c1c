#include "platform/controls/ControlCanvas.h"

#include "platform/controls/Control.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Canvas.h"
#include "platform/gdi/Font.h"

namespace platform {

void PaintThroughCanvas(TCanvas &canvas, const TControl &control, HDC dc,
                        const std::function<void()> &paint) {
    canvas.SetFont(control.Font());
    canvas.Brush()->SetColor(control.Color());
    canvas.SetHandle(dc);
    try {
        paint();
    } catch (...) {
        canvas.SetHandle(nullptr);
        throw;
    }
    canvas.SetHandle(nullptr);
}

} // namespace platform

#include "platform/stdctrls/FocusRect.h"

#include "platform/gdi/Canvas.h"

namespace platform {

void DrawFocusRect(TCanvas &canvas, const TRect &rect) {
    canvas.Pen()->SetStyle(psDot);
    canvas.Pen()->SetColor(clWindowText);
    canvas.Brush()->SetStyle(bsClear);
    canvas.Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom);
}

} // namespace platform

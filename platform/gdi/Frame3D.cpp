#include "platform/gdi/Frame3D.h"

#include "platform/gdi/Canvas.h"

namespace platform {

void Frame3D(TCanvas &canvas, TRect &rect, TColor topColor, TColor bottomColor, int width) {
    const TColor brush = canvas.Brush()->Color();
    for (int i = 0; i < width && rect.Width() > 1 && rect.Height() > 1; ++i) {
        canvas.Brush()->SetColor(topColor);
        canvas.FillRect(Rect(rect.Left, rect.Top, rect.Right - 1, rect.Top + 1));
        canvas.FillRect(Rect(rect.Left, rect.Top, rect.Left + 1, rect.Bottom - 1));
        canvas.Brush()->SetColor(bottomColor);
        canvas.FillRect(Rect(rect.Right - 1, rect.Top, rect.Right, rect.Bottom));
        canvas.FillRect(Rect(rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom));
        rect = Rect(rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1);
    }
    canvas.Brush()->SetColor(brush);
}

} // namespace platform

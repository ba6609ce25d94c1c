#include "platform/graphics/CanvasDraw.h"

#include "platform/gdi/Canvas.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/graphics/Graphic.h"

#include <QPainter>

namespace platform {

void Draw(TCanvas &canvas, int32_t x, int32_t y, TGraphic &graphic) {
    if (!graphic.Empty())
        graphic.Draw(canvas, TRect{x, y, x + graphic.Width(), y + graphic.Height()});
}

void StretchDraw(TCanvas &canvas, const TRect &rect, TGraphic &graphic) {
    if (!graphic.Empty())
        graphic.Draw(canvas, rect);
}

void DrawImage(TCanvas &canvas, const TRect &rect, const QImage &image) {
    DeviceContext *context = FindDeviceContext(canvas.Handle());
    if (!context || image.isNull() || rect.Right <= rect.Left || rect.Bottom <= rect.Top)
        return;
    QPainter &painter = context->Painter();
    painter.save();
    painter.drawImage(QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top),
                      image);
    painter.restore();
}

} // namespace platform

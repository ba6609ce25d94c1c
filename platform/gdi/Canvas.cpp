#include "platform/gdi/Canvas.h"

#include "platform/gdi/ContextCalls.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DrawingObjects.h"
#include "platform/gdi/Text.h"
#include "platform/gdi/Utf16.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Exceptions.h"

#include <algorithm>
#include <array>

namespace platform {

PLATFORM_DESCRIBE(TCanvas)

namespace {

constexpr std::array<Qt::PenStyle, 7> kPenStyles = {
    Qt::SolidLine,      Qt::DashLine, Qt::DotLine,  Qt::DashDotLine,
    Qt::DashDotDotLine, Qt::NoPen,    Qt::SolidLine};

constexpr std::array<Qt::BrushStyle, 8> kBrushStyles = {
    Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,   Qt::VerPattern,
    Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};

QColor QtColor(TColor color) {
    return QtColorOf(COLORREF(ColorToRGB(color)) & 0xFFFFFF);
}

QPen QtPen(const TPen &pen) {
    return QPen(QBrush(QtColor(pen.Color())), std::max(pen.Width(), 1), kPenStyles[pen.Style()]);
}

QBrush QtBrush(const TBrush &brush) {
    return QBrush(QtColor(brush.Color()), kBrushStyles[brush.Style()]);
}

QRect QtRect(const TRect &rect) {
    return QRect(rect.Left, rect.Top, rect.Width(), rect.Height());
}

} // namespace

TCanvas::TCanvas() : FFont(Create<TFont>()), FPen(Create<TPen>()), FBrush(Create<TBrush>()) {}

TCanvas::~TCanvas() {
    Free(FBrush);
    Free(FPen);
    Free(FFont);
}

HDC TCanvas::Handle() {
    if (FHandle == nullptr)
        CreateHandle();
    if (FHandle == nullptr)
        throw EInvalidOperation("Canvas does not allow drawing");
    SelectObject(FHandle, FFont->Handle());
    SetTextColor(FHandle, COLORREF(ColorToRGB(FFont->Color())));
    SetBkColor(FHandle, COLORREF(ColorToRGB(FBrush->Color())));
    // A hatched brush's gaps show what lies behind, and so does the text it is set for.
    SetBkMode(FHandle, FBrush->Style() == bsSolid ? OPAQUE : TRANSPARENT);
    return FHandle;
}

void TCanvas::SetHandle(HDC dc) {
    FHandle = dc;
}

DeviceContext *TCanvas::Context() {
    return FindDeviceContext(Handle());
}

void TCanvas::FillRect(const TRect &rect) {
    DeviceContext *context = Context();
    if (context && FBrush->Style() != bsClear)
        context->Painter().fillRect(QtRect(rect), QtBrush(*FBrush));
}

void TCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    DeviceContext *context = Context();
    if (!context)
        return;
    QPainter &painter = context->Painter();
    painter.save();
    painter.setPen(QtPen(*FPen));
    painter.setBrush(QtBrush(*FBrush));
    // Corners come in any order; the far edges lie outside, as for every rectangle of the
    // drawing calls.
    const QPoint near(std::min(x1, x2), std::min(y1, y2));
    const QPoint far(std::max(x1, x2), std::max(y1, y2));
    painter.drawRect(QRect(near, far - QPoint(2, 2)));
    painter.restore();
}

void TCanvas::MoveTo(int32_t x, int32_t y) {
    FPenPos = {x, y};
}

void TCanvas::LineTo(int32_t x, int32_t y) {
    DeviceContext *context = Context();
    if (context) {
        QPainter &painter = context->Painter();
        painter.save();
        painter.setPen(QtPen(*FPen));
        // A thin line leaves its end point out, so lines drawn one after another meet without
        // drawing their joints twice.
        if (FPen->Width() <= 1) {
            const QRect around = QRect(QPoint(FPenPos.X, FPenPos.Y), QPoint(x, y)).normalized();
            painter.setClipRegion(QRegion(around.adjusted(-1, -1, 1, 1)) - QRect(x, y, 1, 1),
                                  Qt::IntersectClip);
        }
        painter.drawLine(QPoint(FPenPos.X, FPenPos.Y), QPoint(x, y));
        painter.restore();
    }
    FPenPos = {x, y};
}

void TCanvas::TextOut(int32_t x, int32_t y, const std::string &text) {
    const std::u16string line = ToUtf16(text);
    TextOutW(Handle(), x, y, line.data(), int(line.size()));
    FPenPos = {x + TextWidth(text), y};
}

void TCanvas::TextRect(const TRect &rect, int32_t x, int32_t y, const std::string &text) {
    DeviceContext *context = Context();
    if (!context)
        return;
    FillRect(rect);
    QPainter &painter = context->Painter();
    painter.save();
    painter.setClipRect(QtRect(rect), Qt::IntersectClip);
    const int mode = SetBkMode(FHandle, TRANSPARENT);
    const std::u16string line = ToUtf16(text);
    TextOutW(FHandle, x, y, line.data(), int(line.size()));
    SetBkMode(FHandle, mode);
    painter.restore();
}

TSize TCanvas::TextExtent(const std::string &text) {
    const std::u16string line = ToUtf16(text);
    TSize size;
    GetTextExtentPoint32W(Handle(), line.data(), int(line.size()), &size);
    return size;
}

} // namespace platform

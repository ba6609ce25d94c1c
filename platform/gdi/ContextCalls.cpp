#include "platform/gdi/ContextCalls.h"

#include "platform/gdi/Color.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Font.h"

#include <limits>
#include <optional>

namespace platform {

namespace {

// Runs `call` on the live context behind `dc`, else answers `failed`.
template <class Result, class Call> Result WithContext(HDC dc, Result failed, Call call) {
    DeviceContext *context = FindDeviceContext(dc);
    return context ? call(*context) : failed;
}

// The largest bitmap made: what a 32-bit byte count of 32-bit pixels allows.
constexpr int64_t kMaxBitmapPixels = std::numeric_limits<int32_t>::max() / 4;

// The colour of a brush handle, or of a system colour number plus one given in its place.
std::optional<QColor> BrushColor(HBRUSH brush) {
    const auto number = reinterpret_cast<std::uintptr_t>(brush);
    if (number >= 1 && number <= COLOR_MENUBAR + 1)
        return QtColorOf(GetSysColor(int(number) - 1));
    if (const auto object = FindGdiObjectOf<BrushObject>(brush))
        return object->Color;
    return std::nullopt;
}

} // namespace

int SaveDC(HDC dc) {
    return WithContext(dc, 0, [](DeviceContext &c) { return c.Save(); });
}

bool RestoreDC(HDC dc, int level) {
    return WithContext(dc, false, [level](DeviceContext &c) { return c.Restore(level); });
}

bool SetWindowOrgEx(HDC dc, int x, int y, TPoint *previous) {
    return WithContext(dc, false, [&](DeviceContext &c) {
        if (previous)
            *previous = {c.WindowOrigin().x(), c.WindowOrigin().y()};
        c.SetWindowOrigin(QPoint(x, y));
        return true;
    });
}

bool GetWindowOrgEx(HDC dc, TPoint *origin) {
    return origin && WithContext(dc, false, [origin](DeviceContext &c) {
               *origin = {c.WindowOrigin().x(), c.WindowOrigin().y()};
               return true;
           });
}

HDC CreateCompatibleDC(HDC dc) {
    if (dc != nullptr && FindDeviceContext(dc) == nullptr)
        return nullptr;
    return RegisterDeviceContext(std::make_unique<DeviceContext>());
}

bool DeleteDC(HDC dc) {
    return DeleteDeviceContext(dc);
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
    if (width < 1 || height < 1 || int64_t(width) * height > kMaxBitmapPixels)
        return nullptr;
    auto bitmap = std::make_shared<BitmapObject>();
    bitmap->Image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    if (bitmap->Image.isNull())
        return nullptr;
    bitmap->Image.fill(Qt::black);
    return static_cast<HBITMAP>(AddGdiObject(std::move(bitmap)));
}

bool BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy,
            uint32_t rop) {
    DeviceContext *to = FindDeviceContext(dest);
    DeviceContext *from = FindDeviceContext(source);
    if (!to || !from || rop != SRCCOPY)
        return false;
    if (width <= 0 || height <= 0)
        return true;
    // Copied first: the source may be the destination, and its painter may be drawing.
    const QImage pixels =
        from->Target().copy(QRect(from->ImagePixel(QPoint(sx, sy)), QSize(width, height)));
    QPainter &painter = to->Painter();
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(x, y), pixels);
    painter.restore();
    return true;
}

int FillRect(HDC dc, const TRect *rect, HBRUSH brush) {
    const std::optional<QColor> fill = BrushColor(brush);
    if (!rect || !fill)
        return 0;
    return WithContext(dc, 0, [&](DeviceContext &c) {
        c.Painter().fillRect(QRect(rect->Left, rect->Top, rect->Width(), rect->Height()), *fill);
        return 1;
    });
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
    return WithContext(dc, CLR_INVALID, [color](DeviceContext &c) {
        return std::exchange(c.State().TextColor, color & 0xFFFFFF);
    });
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
    return WithContext(dc, CLR_INVALID, [color](DeviceContext &c) {
        return std::exchange(c.State().BkColor, color & 0xFFFFFF);
    });
}

int SetBkMode(HDC dc, int mode) {
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    return WithContext(dc, 0,
                       [mode](DeviceContext &c) { return std::exchange(c.State().BkMode, mode); });
}

int GetDeviceCaps(HDC dc, int index) {
    return WithContext(dc, 0, [index](DeviceContext &c) {
        switch (index) {
        case LOGPIXELSX:
        case LOGPIXELSY:
            return kScreenPixelsPerInch;
        case HORZRES:
            return c.Target().width();
        case VERTRES:
            return c.Target().height();
        case BITSPIXEL:
            return 32;
        default:
            return 0;
        }
    });
}

} // namespace platform

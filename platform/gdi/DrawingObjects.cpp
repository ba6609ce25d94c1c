#include "platform/gdi/DrawingObjects.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Regions.h"

namespace platform {

HGDIOBJ GetStockObject(int index) {
    return index == DEFAULT_GUI_FONT ? StockFont().Handle : nullptr;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    DeviceContext *context = FindDeviceContext(dc);
    const auto found = FindGdiObject(object);
    if (context == nullptr || !found)
        return nullptr;
    if (std::dynamic_pointer_cast<RegionObject>(found)) {
        const int kind = SelectClipRgn(dc, static_cast<HRGN>(object));
        return kind == RGN_ERROR ? HGDI_ERROR : reinterpret_cast<HGDIOBJ>(std::uintptr_t(kind));
    }
    if (auto font = std::dynamic_pointer_cast<FontObject>(found)) {
        auto previous = std::exchange(context->State().Font, {object, std::move(font)});
        return previous.Handle;
    }
    auto bitmap = std::dynamic_pointer_cast<BitmapObject>(found);
    if (!bitmap || !context->IsMemory())
        return nullptr;
    if (bitmap->SelectedInto != nullptr && bitmap->SelectedInto != context)
        return nullptr;
    return context->SelectBitmap({object, std::move(bitmap)}).Handle;
}

bool DeleteObject(HGDIOBJ object) {
    const auto found = FindGdiObject(object);
    if (!found)
        return false;
    if (found->Stock)
        return true;
    if (const auto bitmap = std::dynamic_pointer_cast<BitmapObject>(found))
        if (bitmap->SelectedInto != nullptr)
            return false;
    return RemoveGdiObject(object);
}

HBRUSH CreateSolidBrush(COLORREF color) {
    auto brush = std::make_shared<BrushObject>();
    brush->Color = QtColorOf(color);
    return static_cast<HBRUSH>(AddGdiObject(std::move(brush)));
}

} // namespace platform

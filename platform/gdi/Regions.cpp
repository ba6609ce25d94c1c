#include "platform/gdi/Regions.h"

#include "platform/gdi/DeviceContext.h"

#include <QPainterPath>
#include <algorithm>

namespace platform {

namespace {

QRect NormalRect(int x1, int y1, int x2, int y2) {
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                 QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}

HRGN AddRegion(QRegion region) {
    auto object = std::make_shared<RegionObject>();
    object->Region = std::move(region);
    return static_cast<HRGN>(AddGdiObject(std::move(object)));
}

int KindOf(const QRegion &region) {
    if (region.isEmpty())
        return NULLREGION;
    return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

} // namespace

HRGN CreateRectRgn(int x1, int y1, int x2, int y2) {
    return AddRegion(QRegion(NormalRect(x1, y1, x2, y2)));
}

HRGN CreateRoundRectRgn(int x1, int y1, int x2, int y2, int width, int height) {
    const QRect box = NormalRect(x1, y1, x2, y2);
    if (box.isEmpty())
        return AddRegion(QRegion());
    QPainterPath path;
    const double rx = std::clamp(std::abs(width) / 2.0, 0.0, box.width() / 2.0);
    const double ry = std::clamp(std::abs(height) / 2.0, 0.0, box.height() / 2.0);
    path.addRoundedRect(QRectF(box.left(), box.top(), box.width(), box.height()), rx, ry);
    return AddRegion(QRegion(path.toFillPolygon().toPolygon(), Qt::WindingFill));
}

int CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode) {
    const auto target = FindGdiObjectOf<RegionObject>(dest);
    const auto first = FindGdiObjectOf<RegionObject>(src1);
    if (!target || !first)
        return RGN_ERROR;
    if (mode == RGN_COPY) {
        target->Region = first->Region;
        return KindOf(target->Region);
    }
    const auto second = FindGdiObjectOf<RegionObject>(src2);
    if (!second)
        return RGN_ERROR;
    switch (mode) {
    case RGN_AND:
        target->Region = first->Region.intersected(second->Region);
        break;
    case RGN_OR:
        target->Region = first->Region.united(second->Region);
        break;
    case RGN_XOR:
        target->Region = first->Region.xored(second->Region);
        break;
    case RGN_DIFF:
        target->Region = first->Region.subtracted(second->Region);
        break;
    default:
        return RGN_ERROR;
    }
    return KindOf(target->Region);
}

bool PtInRegion(HRGN region, int x, int y) {
    const auto found = FindGdiObjectOf<RegionObject>(region);
    return found && found->Region.contains(QPoint(x, y));
}

int SelectClipRgn(HDC dc, HRGN region) {
    DeviceContext *context = FindDeviceContext(dc);
    if (context == nullptr)
        return RGN_ERROR;
    if (region == nullptr) {
        context->SetClipRegion(std::nullopt);
        return SIMPLEREGION;
    }
    const auto found = FindGdiObjectOf<RegionObject>(region);
    if (!found)
        return RGN_ERROR;
    context->SetClipRegion(found->Region);
    return KindOf(found->Region);
}

} // namespace platform

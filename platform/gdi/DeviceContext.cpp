#include "platform/gdi/DeviceContext.h"

#include <cstdint>
#include <mutex>
#include <unordered_map>

namespace platform {
namespace {

// Handles are never handed out twice, so a stale handle finds nothing.
class DeviceContextTable {
public:
    HDC Add(std::unique_ptr<DeviceContext> context) {
        std::lock_guard lock(FMutex);
        const std::uintptr_t key = NewGdiHandleValue();
        FContexts.emplace(key, std::move(context));
        return reinterpret_cast<HDC>(key);
    }

    DeviceContext *Find(HDC dc) {
        std::lock_guard lock(FMutex);
        const auto found = FContexts.find(reinterpret_cast<std::uintptr_t>(dc));
        return found == FContexts.end() ? nullptr : found->second.get();
    }

    std::unique_ptr<DeviceContext> Remove(HDC dc) {
        std::lock_guard lock(FMutex);
        const auto found = FContexts.find(reinterpret_cast<std::uintptr_t>(dc));
        if (found == FContexts.end())
            return nullptr;
        auto context = std::move(found->second);
        FContexts.erase(found);
        return context;
    }

private:
    std::mutex FMutex;
    std::unordered_map<std::uintptr_t, std::unique_ptr<DeviceContext>> FContexts;
};

DeviceContextTable &Table() {
    static DeviceContextTable table;
    return table;
}

// Marks who draws on a bitmap; the stock bitmap is never drawn on (contexts use their own).
void Claim(const SelectedObject<BitmapObject> &bitmap, const void *context) {
    if (bitmap.Object && !bitmap.Object->Stock)
        bitmap.Object->SelectedInto = context;
}

void Release(const SelectedObject<BitmapObject> &bitmap, const void *context) {
    if (bitmap.Object && bitmap.Object->SelectedInto == context)
        bitmap.Object->SelectedInto = nullptr;
}

} // namespace

DeviceContext::DeviceContext(QImage *target)
    : FOwnImage(1, 1, QImage::Format_ARGB32_Premultiplied),
      FBaseTarget(target != nullptr ? target : &FOwnImage), FMemory(target == nullptr) {
    FOwnImage.fill(Qt::white);
    FState.Font = StockFont();
    if (FMemory)
        FState.Bitmap = StockBitmap();
}

DeviceContext::~DeviceContext() {
    EndPainter();
    Release(FState.Bitmap, this);
}

QImage &DeviceContext::Target() const {
    const auto &bitmap = FState.Bitmap.Object;
    return bitmap && !bitmap->Stock ? bitmap->Image : *FBaseTarget;
}

void DeviceContext::SetTarget(QImage *target) {
    EndPainter();
    FBaseTarget = target != nullptr ? target : &FOwnImage;
}

QPainter &DeviceContext::Painter() {
    if (!FPainter) {
        FPainter.emplace(&Target());
        ApplyBaseState();
    }
    return *FPainter;
}

void DeviceContext::EndPainter() {
    FPainter.reset();
}

void DeviceContext::SetWindowOrigin(QPoint origin) {
    FState.WindowOrigin = origin;
    ApplyBaseState();
}

void DeviceContext::SetDeviceOrigin(QPoint origin) {
    FDeviceOrigin = origin;
    ApplyBaseState();
}

QTransform DeviceContext::BaseTransform() const {
    const QPoint shift = FState.WindowOrigin + FDeviceOrigin;
    return QTransform::fromTranslate(-shift.x(), -shift.y());
}

QPoint DeviceContext::ImagePixel(QPoint logical) const {
    return logical - FState.WindowOrigin - FDeviceOrigin;
}

void DeviceContext::SetClipRegion(std::optional<QRegion> clip) {
    FState.Clip = std::move(clip);
    ApplyBaseState();
}

void DeviceContext::ApplyBaseState() {
    if (!FPainter)
        return;
    // The clip is set without a transform: device pixels moved to the image's.
    FPainter->resetTransform();
    if (FState.Clip)
        FPainter->setClipRegion(FState.Clip->translated(-FDeviceOrigin));
    else
        FPainter->setClipping(false);
    FPainter->setTransform(BaseTransform());
}

SelectedObject<BitmapObject> DeviceContext::SelectBitmap(SelectedObject<BitmapObject> bitmap) {
    EndPainter();
    Release(FState.Bitmap, this);
    Claim(bitmap, this);
    std::swap(FState.Bitmap, bitmap);
    return bitmap;
}

int DeviceContext::Save() {
    FSaved.push_back(FState);
    return int(FSaved.size());
}

bool DeviceContext::Restore(int level) {
    const int count = int(FSaved.size());
    const int index = level < 0 ? count + level : level - 1;
    if (level == 0 || index < 0 || index >= count)
        return false;
    DeviceContextState state = std::move(FSaved[std::size_t(index)]);
    FSaved.resize(std::size_t(index));
    Adopt(std::move(state));
    return true;
}

void DeviceContext::Adopt(DeviceContextState state) {
    if (state.Bitmap.Object != FState.Bitmap.Object) {
        EndPainter();
        Release(FState.Bitmap, this);
        Claim(state.Bitmap, this);
    }
    FState = std::move(state);
    ApplyBaseState();
}

HDC RegisterDeviceContext(std::unique_ptr<DeviceContext> context) {
    return Table().Add(std::move(context));
}

DeviceContext *FindDeviceContext(HDC dc) {
    return Table().Find(dc);
}

bool DeleteDeviceContext(HDC dc) {
    // Freed outside the table's lock: ending a painter may take time.
    return Table().Remove(dc) != nullptr;
}

QColor QtColorOf(COLORREF color) {
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

} // namespace platform

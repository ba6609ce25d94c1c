#include "platform/gdi/DeviceContext.h"

#include <cstdint>
#include <mutex>
#include <unordered_map>

namespace platform {
namespace {

// Handles count up from here and are never handed out twice, so a stale handle finds nothing.
class DeviceContextTable {
public:
    HDC Add(std::unique_ptr<DeviceContext> context) {
        std::lock_guard lock(FMutex);
        const std::uintptr_t key = ++FLastKey;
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
    std::uintptr_t FLastKey = 0x1000;
    std::unordered_map<std::uintptr_t, std::unique_ptr<DeviceContext>> FContexts;
};

DeviceContextTable &Table() {
    static DeviceContextTable table;
    return table;
}

} // namespace

DeviceContext::DeviceContext(QImage *target)
    : FOwnImage(1, 1, QImage::Format_ARGB32_Premultiplied),
      FTarget(target != nullptr ? target : &FOwnImage) {
    FOwnImage.fill(Qt::white);
}

DeviceContext::~DeviceContext() {
    EndPainter();
}

void DeviceContext::SetTarget(QImage *target) {
    EndPainter();
    FTarget = target != nullptr ? target : &FOwnImage;
}

QPainter &DeviceContext::Painter() {
    if (!FPainter) {
        FPainter.emplace(FTarget);
        FPainter->setTransform(BaseTransform());
    }
    return *FPainter;
}

void DeviceContext::EndPainter() {
    FPainter.reset();
}

void DeviceContext::SetWindowOrigin(QPoint origin) {
    FWindowOrigin = origin;
    if (FPainter)
        FPainter->setTransform(BaseTransform());
}

QTransform DeviceContext::BaseTransform() const {
    return QTransform::fromTranslate(-FWindowOrigin.x(), -FWindowOrigin.y());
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

} // namespace platform

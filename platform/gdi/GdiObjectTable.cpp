#include "platform/gdi/GdiObjectTable.h"

#include <mutex>
#include <unordered_map>

namespace platform {

namespace {

class GdiObjectMap {
public:
    HGDIOBJ Add(std::shared_ptr<GdiObject> object) {
        std::lock_guard lock(FMutex);
        const std::uintptr_t key = NewGdiHandleValue();
        FObjects.emplace(key, std::move(object));
        return reinterpret_cast<HGDIOBJ>(key);
    }

    std::shared_ptr<GdiObject> Find(HGDIOBJ handle) {
        std::lock_guard lock(FMutex);
        const auto found = FObjects.find(reinterpret_cast<std::uintptr_t>(handle));
        return found == FObjects.end() ? nullptr : found->second;
    }

    std::shared_ptr<GdiObject> Remove(HGDIOBJ handle) {
        std::lock_guard lock(FMutex);
        const auto found = FObjects.find(reinterpret_cast<std::uintptr_t>(handle));
        if (found == FObjects.end())
            return nullptr;
        auto object = std::move(found->second);
        FObjects.erase(found);
        return object;
    }

private:
    std::mutex FMutex;
    std::unordered_map<std::uintptr_t, std::shared_ptr<GdiObject>> FObjects;
};

GdiObjectMap &Map() {
    static GdiObjectMap map;
    return map;
}

template <class T> SelectedObject<T> AddStock(std::shared_ptr<T> object) {
    object->Stock = true;
    const HGDIOBJ handle = AddGdiObject(object);
    return {handle, std::move(object)};
}

} // namespace

HGDIOBJ AddGdiObject(std::shared_ptr<GdiObject> object) {
    return Map().Add(std::move(object));
}

std::shared_ptr<GdiObject> FindGdiObject(HGDIOBJ handle) {
    return Map().Find(handle);
}

bool RemoveGdiObject(HGDIOBJ handle) {
    // Freed outside the lock, and only once no context holds it any more.
    return Map().Remove(handle) != nullptr;
}

SelectedObject<FontObject> StockFont() {
    static const SelectedObject<FontObject> font = [] {
        auto object = std::make_shared<FontObject>();
        object->Log.lfHeight = -11;
        object->Log.lfWeight = FW_NORMAL;
        object->Log.lfCharSet = 1;
        const char16_t face[] = u"Tahoma";
        std::copy(std::begin(face), std::end(face), object->Log.lfFaceName);
        object->Font = QtFontOf(object->Log);
        return AddStock(std::move(object));
    }();
    return font;
}

SelectedObject<BitmapObject> StockBitmap() {
    static const SelectedObject<BitmapObject> bitmap = [] {
        auto object = std::make_shared<BitmapObject>();
        object->Image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        object->Image.fill(Qt::white);
        return AddStock(std::move(object));
    }();
    return bitmap;
}

} // namespace platform

// The drawing objects behind font, region, bitmap and brush handles, and the table that names
// them. Objects are shared: one still selected into a context outlives its deletion.
#pragma once

#include "platform/gdi/GdiHandles.h"
#include "platform/gdi/LogFont.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRegion>
#include <memory>

namespace platform {

/// Base of every drawing object.
struct GdiObject {
    virtual ~GdiObject() = default;
    /// Stock objects survive DeleteObject.
    bool Stock = false;
};

/// A font: its description and the matching Qt font.
struct FontObject final : GdiObject {
    LOGFONTW Log;
    QFont Font;
};

/// A region in device pixels.
struct RegionObject final : GdiObject {
    QRegion Region;
};

/// A bitmap: its pixels and the one context it may be selected into.
struct BitmapObject final : GdiObject {
    QImage Image;
    const void *SelectedInto = nullptr; // the context drawing on it
};

/// A solid brush.
struct BrushObject final : GdiObject {
    QColor Color;
};

/// Adds an object under a new handle.
HGDIOBJ AddGdiObject(std::shared_ptr<GdiObject> object);

/// The object behind a handle, or null when it is not a live object.
std::shared_ptr<GdiObject> FindGdiObject(HGDIOBJ handle);

/// The object behind a handle when it is a live object of type T, else null.
template <class T> std::shared_ptr<T> FindGdiObjectOf(HGDIOBJ handle) {
    return std::dynamic_pointer_cast<T>(FindGdiObject(handle));
}

/// Removes an object from the table; false when the handle is not a live object.
bool RemoveGdiObject(HGDIOBJ handle);

/// A handle with the object it names, as a context keeps what is selected into it.
template <class T> struct SelectedObject {
    HGDIOBJ Handle = nullptr;
    std::shared_ptr<T> Object;
};

/// The stock font that a fresh context has selected.
SelectedObject<FontObject> StockFont();

/// The stock 1x1 bitmap that a fresh memory context has selected.
SelectedObject<BitmapObject> StockBitmap();

/// The Qt font for a description, face names resolved to installed families.
QFont QtFontOf(const LOGFONTW &logFont);

} // namespace platform

#pragma once
// A device context: one QImage target, its lazily begun painter, the state the drawing calls
// keep on it (window origin, clip region, selected font and bitmap, text colours) with its saved
// copies, the device pixel its image starts at, and the handle table that names contexts by HDC.

#include "platform/gdi/GdiHandles.h"
#include "platform/gdi/GdiObjectTable.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRegion>
#include <QTransform>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

/// Background modes of text output.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

/// What SaveDC keeps and RestoreDC brings back.
struct DeviceContextState {
    QPoint WindowOrigin;
    std::optional<QRegion> Clip; // device pixels; none: the whole target
    SelectedObject<FontObject> Font;
    SelectedObject<BitmapObject> Bitmap; // memory contexts only
    COLORREF TextColor = 0x000000;
    COLORREF BkColor = 0xFFFFFF;
    int BkMode = OPAQUE;
};

/// Draws on one QImage (a memory context's selected bitmap or a window's back buffer) through at
/// most one QPainter, shared by everything drawn through the context. Users bracket their own
/// painter changes with save()/restore(); the painter's base state carries the window origin and
/// the clip region, and users only narrow that clip (Qt::IntersectClip), never replace it.
class DeviceContext {
public:
    /// A context on `target` (not owned; it must outlive the context or be replaced first), or,
    /// when `target` is nullptr, a memory context on a 1x1 image of its own until a bitmap is
    /// selected into it.
    explicit DeviceContext(QImage *target = nullptr);
    virtual ~DeviceContext();
    DeviceContext(const DeviceContext &) = delete;
    DeviceContext &operator=(const DeviceContext &) = delete;

    /// The image drawn on.
    QImage &Target() const;
    /// Draws on `target` from now on (nullptr: the context's own image); ends the painter.
    void SetTarget(QImage *target);
    /// Whether bitmaps can be selected into the context (it was made without a target).
    bool IsMemory() const { return FMemory; }

    /// The context's painter, begun on first use in the base state.
    QPainter &Painter();
    /// Whether the painter is begun.
    bool Painting() const { return FPainter.has_value(); }
    /// Ends the painter, so the image can be read, resized or drawn on by another painter.
    void EndPainter();

    /// The logical point drawn at device pixel (0, 0).
    QPoint WindowOrigin() const { return FState.WindowOrigin; }
    /// Moves the window origin; a begun painter follows.
    void SetWindowOrigin(QPoint origin);
    /// The device pixel at the image's top-left: (0, 0) unless the image holds only part of a
    /// window's client area, whose pixels stay the device pixels of every call.
    QPoint DeviceOrigin() const { return FDeviceOrigin; }
    /// Makes `origin` the device pixel at the image's top-left; a begun painter follows.
    void SetDeviceOrigin(QPoint origin);
    /// The transform from logical to image coordinates that every drawing starts from.
    QTransform BaseTransform() const;
    /// The image pixel of logical point `logical`.
    QPoint ImagePixel(QPoint logical) const;

    /// The clip region in device pixels; none when the whole target is drawn on.
    const std::optional<QRegion> &ClipRegion() const { return FState.Clip; }
    /// Replaces the clip region; a begun painter follows.
    void SetClipRegion(std::optional<QRegion> clip);
    /// Puts the painter back to the base state: window origin and clip region, nothing else.
    void ApplyBaseState();

    /// The state the drawing calls change.
    DeviceContextState &State() { return FState; }
    /// Selects a bitmap (memory contexts only) and draws on it; returns the previous one.
    SelectedObject<BitmapObject> SelectBitmap(SelectedObject<BitmapObject> bitmap);

    /// Saves the state and returns its level, from 1 up.
    int Save();
    /// Brings back saved level `level` (negative: counted back from the latest, -1 the latest)
    /// and drops it and every later level; false when there is no such level.
    bool Restore(int level);

private:
    void Adopt(DeviceContextState state);

    QImage FOwnImage;
    QImage *FBaseTarget;
    bool FMemory;
    QPoint FDeviceOrigin;
    DeviceContextState FState;
    std::vector<DeviceContextState> FSaved;
    std::optional<QPainter> FPainter;
};

/// Takes ownership of `context` and returns a new handle for it, never one used before.
HDC RegisterDeviceContext(std::unique_ptr<DeviceContext> context);

/// The context behind `dc`, or nullptr when the handle is unknown or deleted.
DeviceContext *FindDeviceContext(HDC dc);

/// Ends and frees the context behind `dc`; false when the handle is unknown or deleted.
bool DeleteDeviceContext(HDC dc);

/// A Qt colour from a 0x00BBGGRR value.
QColor QtColorOf(COLORREF color);

} // namespace platform

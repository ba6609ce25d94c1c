#pragma once
// A device context: one QImage target, its lazily begun painter and window origin, and the
// handle table that names contexts by HDC.

#include "platform/gdi/GdiHandles.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QTransform>
#include <memory>
#include <optional>

namespace platform {

/// Draws on one QImage (a memory context's selected bitmap or a window's back buffer) through at
/// most one QPainter, shared by everything drawn through the context. Users bracket their own
/// painter changes with save()/restore() and compose their transforms with BaseTransform().
class DeviceContext {
public:
    /// A context on `target` (not owned; it must outlive the context or be replaced first), or,
    /// when `target` is nullptr, on a 1x1 image of its own, as a fresh memory context has.
    explicit DeviceContext(QImage *target = nullptr);
    virtual ~DeviceContext();
    DeviceContext(const DeviceContext &) = delete;
    DeviceContext &operator=(const DeviceContext &) = delete;

    /// The image drawn on.
    QImage &Target() const { return *FTarget; }
    /// Draws on `target` from now on (nullptr: the context's own 1x1 image); ends the painter.
    void SetTarget(QImage *target);

    /// The context's painter, begun on first use with the base transform applied.
    QPainter &Painter();
    /// Whether the painter is begun.
    bool Painting() const { return FPainter.has_value(); }
    /// Ends the painter, so the image can be read, resized or drawn on by another painter.
    void EndPainter();

    /// The logical point drawn at the image's top-left pixel.
    QPoint WindowOrigin() const { return FWindowOrigin; }
    /// Moves the window origin; a begun painter follows.
    void SetWindowOrigin(QPoint origin);
    /// The transform from logical to image coordinates that every drawing starts from.
    QTransform BaseTransform() const;

private:
    QImage FOwnImage;
    QImage *FTarget;
    QPoint FWindowOrigin;
    std::optional<QPainter> FPainter;
};

/// Takes ownership of `context` and returns a new handle for it, never one used before.
HDC RegisterDeviceContext(std::unique_ptr<DeviceContext> context);

/// The context behind `dc`, or nullptr when the handle is unknown or deleted.
DeviceContext *FindDeviceContext(HDC dc);

/// Ends and frees the context behind `dc`; false when the handle is unknown or deleted.
bool DeleteDeviceContext(HDC dc);

} // namespace platform

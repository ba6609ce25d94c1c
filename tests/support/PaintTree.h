// Painting a control tree into one device context, for tests and fuzz targets that grab it.
#pragma once

#include "platform/controls/Control.h"
#include "platform/controls/WinControl.h"
#include "platform/gdi/ContextCalls.h"
#include "platform/ui/PaintMessages.h"

namespace testsupport {

/// Erases and paints a control and, on top, its visible children, each at its own place.
inline void PaintTree(platform::TControl &control, platform::HDC dc, platform::TPoint origin) {
    platform::SetWindowOrgEx(dc, -origin.X, -origin.Y, nullptr);
    if (dynamic_cast<platform::TWinControl *>(&control))
        control.Perform(platform::WM_ERASEBKGND, platform::WPARAM(dc), 0);
    control.Perform(platform::WM_PAINT, platform::WPARAM(dc), 0);
    auto *parent = dynamic_cast<platform::TWinControl *>(&control);
    if (!parent)
        return;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        platform::TControl &child = *parent->Controls(i);
        if (child.Visible())
            PaintTree(child, dc, platform::Point(origin.X + child.Left(), origin.Y + child.Top()));
    }
}

} // namespace testsupport

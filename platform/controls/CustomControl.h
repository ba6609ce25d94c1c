#pragma once
// A windowed control that paints itself on a canvas.

#include "platform/controls/WinControl.h"

namespace platform {

class TCanvas;

/// A windowed control that draws its window in Paint, on Canvas (the back buffer of the paint
/// under way). A subclass overrides Paint, and what TWinControl lists.
class TCustomControl : public TWinControl {
    PLATFORM_CLASS(TWinControl)

    explicit TCustomControl(TComponent *owner);
    ~TCustomControl() override;

protected:
    /// Draws the window on Canvas; the base draws nothing.
    virtual void Paint();
    /// The canvas Paint draws on; it has a context only while Paint runs.
    TCanvas *Canvas() const { return FCanvas; }
    void PaintWindow(HDC dc) override;

private:
    TCanvas *FCanvas;
};

} // namespace platform

#pragma once
// A control without a window, painted inside its parent's paint.

#include "platform/controls/Control.h"

namespace platform {

class TCanvas;

/// A control without a window (labels, images). It is painted inside its parent's paint, with
/// the window origin at its own top-left corner and clipped to its bounds, and receives the
/// mouse input its parent routes to it. A subclass overrides Paint and draws on Canvas.
class TGraphicControl : public TControl {
    PLATFORM_CLASS(TControl)

    explicit TGraphicControl(TComponent *owner);
    ~TGraphicControl() override;
    void WndProc(TMessage &message) override;

protected:
    /// Draws the control on Canvas; the base draws nothing.
    virtual void Paint();
    /// The canvas Paint draws on; it has a context only while Paint runs.
    TCanvas *Canvas() const { return FCanvas; }

private:
    TCanvas *FCanvas;
};

} // namespace platform

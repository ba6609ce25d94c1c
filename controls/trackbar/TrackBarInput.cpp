// The track bar's mouse and keyboard: dragging the thumb, page steps beside it, and the keys.
#include "controls/trackbar/AdvSmoothTrackBar.h"

#include "platform/commctrl/ToolTip.h"
#include "platform/ui/KeyMessages.h"
#include "platform/ui/MessageTarget.h"

#include <cmath>
#include <limits>
#include <map>

namespace controls {

using platform::TMouseButton;
using platform::TShiftState;

namespace {

bool IsMoveKey(uint16_t key) {
    return key >= platform::VK_END && key <= platform::VK_DOWN;
}

} // namespace

void TAdvSmoothTrackBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    inherited::MouseDown(button, shift, x, y);
    if (CanFocus())
        SetFocus();
    const graphics::TGPRectF r = GetSliderRect();
    const platform::TRect thumb =
        platform::Bounds(int32_t(std::nearbyint(r.X)), int32_t(std::nearbyint(r.Y)),
                         int32_t(std::nearbyint(r.Width)), int32_t(std::nearbyint(r.Height)));
    FMouseDownOnSlider = platform::PtInRect(thumb, platform::Point(x, y));
    if (FMouseDownOnSlider && PositionToolTip) {
        UpdateToolTip();
        if (FHToolTip)
            platform::SendMessage(FHToolTip, platform::TTM_POPUP, 0, 0);
    }
}

void TAdvSmoothTrackBar::MouseMove(TShiftState shift, int x, int y) {
    inherited::MouseMove(shift, x, y);
    if (!FMouseDownOnSlider)
        return;
    // The offset counts from half a thumb, not from where the thumb was grabbed.
    const double half = double(FThumbSize) / 2;
    const double offset = FDirection == dVertical ? Height() - half - y : x - half;
    const double value = GetPosition(offset);
    if (Accepts(value)) {
        FPosition = value;
        ArmGlow();
        if (OnPositionChanging)
            OnPositionChanging(this, FPosition);
    }
    if (PositionToolTip)
        UpdateToolTip();
    Repaint();
}

double TAdvSmoothTrackBar::PageStepAt(int x, int y) const {
    const graphics::TGPRectF r = GetSliderRect();
    const bool horizontal = FDirection == dHorizontal;
    const double along = horizontal ? x : y;
    const double start = horizontal ? r.X : r.Y;
    const double end = start + (horizontal ? r.Width : r.Height);
    // Values grow to the right and upward.
    const double before = horizontal ? -FStep : FStep;
    if (along < start)
        return FPosition + before;
    if (along > end)
        return FPosition - before;
    return std::numeric_limits<double>::quiet_NaN();
}

void TAdvSmoothTrackBar::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    inherited::MouseUp(button, shift, x, y);
    if (FMouseDownOnSlider) {
        if (OnPositionChanged)
            OnPositionChanged(this, FPosition);
        if (PositionToolTip)
            ClearToolTip();
    } else {
        const double candidate = PageStepAt(x, y);
        if (Accepts(candidate)) {
            FPosition = candidate;
            ArmGlow();
            if (OnPositionChanged)
                OnPositionChanged(this, FPosition);
        }
    }
    FMouseDownOnSlider = false;
    SetCursor(platform::crArrow);
    Invalidate();
}

void TAdvSmoothTrackBar::KeyDown(uint16_t &key, TShiftState shift) {
    inherited::KeyDown(key, shift);
    if (!TabStop())
        return;
    if (IsMoveKey(key))
        FMoveKeyHeld = true;
    const std::map<uint16_t, double> targets = {
        {platform::VK_END, FMaximum},           {platform::VK_HOME, FMinimum},
        {platform::VK_LEFT, FPosition - FStep}, {platform::VK_DOWN, FPosition - FStep},
        {platform::VK_UP, FPosition + FStep},   {platform::VK_RIGHT, FPosition + FStep},
    };
    const auto found = targets.find(key);
    FPrevPos = found != targets.end() ? found->second : FPosition;
    if (!Accepts(FPrevPos))
        return;
    // The handler sees the new value while Position still holds the old one.
    if (OnPositionChanging)
        OnPositionChanging(this, FPrevPos);
    FPosition = FPrevPos;
    Invalidate();
}

void TAdvSmoothTrackBar::KeyUp(uint16_t &key, TShiftState shift) {
    inherited::KeyUp(key, shift);
    if (!TabStop() || !IsMoveKey(key))
        return;
    // A release whose press went to another control would commit a stale keyboard value.
    if (FMoveKeyHeld)
        SetPosition(FPrevPos);
    FMoveKeyHeld = false;
    if (OnPositionChanged)
        OnPositionChanged(this, FPosition);
}

} // namespace controls

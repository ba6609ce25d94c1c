#include "graphics/fill/FillPicture.h"

#include "graphics/picture/AdvGDIPPicture.h"

#include "platform/ui/FarLimit.h"

namespace graphics {

using platform::WithinFar;

bool FillPictureTarget(TFillPicturePosition position, int32_t left, int32_t top,
                       const TRect &bounds, int32_t w, int32_t h, TRect &target) {
    // In 64 bits: stored positions and sizes reach the ends of the range.
    const int64_t L = bounds.Left, T = bounds.Top, R = bounds.Right, B = bounds.Bottom;
    // Centred: moved by half the free space, truncated, so larger pictures centre as well.
    const int64_t cx = L + (R - L - w) / 2, cy = T + (B - T - h) / 2;
    struct Origin {
        int64_t x, y;
    };
    Origin o;
    switch (position) {
    case ppTopLeft:
        o = {L, T};
        break;
    case ppTopCenter:
        o = {cx, T};
        break;
    case ppTopRight:
        o = {R - w, T};
        break;
    case ppBottomLeft:
        o = {L, B - h};
        break;
    case ppBottomCenter:
        o = {cx, B - h};
        break;
    case ppBottomRight:
        o = {R - w, B - h};
        break;
    case ppStretched:
        target = bounds;
        return true;
    case ppCenterLeft:
        o = {L, cy};
        break;
    case ppCenterCenter:
        o = {cx, cy};
        break;
    case ppCenterRight:
        o = {R - w, cy};
        break;
    case ppCustom:
        o = {left, top};
        break;
    default: // ppTiled and unknown positions
        return false;
    }
    target = {WithinFar(o.x), WithinFar(o.y), WithinFar(o.x + w), WithinFar(o.y + h)};
    return true;
}

void DrawFillPicture(TGPGraphics *graphics, TAdvGDIPPicture *picture, TFillPicturePosition position,
                     int32_t left, int32_t top, const TRect &bounds, int32_t w, int32_t h) {
    TRect target;
    if (picture->Empty() || !FillPictureTarget(position, left, top, bounds, w, h, target))
        return;
    picture->GDIPDraw(graphics, target);
}

} // namespace graphics

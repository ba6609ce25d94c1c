#include "graphics/buttons/CaptionLayout.h"

namespace graphics {

void PlaceCaptionBesidePicture(TGDIPButtonLayout layout, int32_t spacing, int32_t pw, int32_t ph,
                               int32_t width, TGPPointF &P, float &tw, TGPRectF &TR) {
    const float s = float(spacing);
    switch (layout) {
    case blPictureLeft:
        P.X = (P.X < s ? s : P.X) + float(pw) + s;
        break;
    case blPictureRight:
        if (P.X < s) {
            P.X = s;
            tw = float(width - pw) - 2 * s;
            TR.Width = tw;
        }
        break;
    case blPictureTop:
        P.Y += float(ph) + s;
        break;
    default: // below the caption, or no picture layout: the caption stays centred
        break;
    }
}

} // namespace graphics

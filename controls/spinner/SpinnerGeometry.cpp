// Where the spinner's parts lie: the inside of its border, each column and the selection band.
#include "controls/spinner/AdvSmoothSpinner.h"

#include "graphics/helpers/Round.h"

namespace controls {

using graphics::TGPRectF;
using platform::TRect;

TRect TAdvSmoothSpinner::InsideRect() const {
    const int32_t shadow = FFill->ShadowColor() != platform::clNone ? FFill->ShadowOffset() : 0;
    TRect r = platform::Rect(0, 0, Width() - 1 - shadow, Height() - 1 - shadow);
    if (FFill->BorderColor() != platform::clNone) {
        const int32_t border = FFill->BorderWidth() == 1 ? 1 : (FFill->BorderWidth() + 1) / 2;
        r = platform::Rect(r.Left + border, r.Top + border, r.Right - border, r.Bottom - border);
    }
    return r;
}

TRect TAdvSmoothSpinner::GetSelectedRect() const {
    const TRect i = InsideRect();
    // The middle counts from 0, not from the top of the inside, and the right edge is the
    // inside's width.
    const int32_t middle = (i.Bottom - i.Top) / 2;
    const int32_t half = FSelectedHeight / 2;
    return platform::Rect(i.Left, middle - half, i.Right - i.Left, middle + half);
}

int32_t TAdvSmoothSpinner::XYToColumn(int32_t X, int32_t Y) const {
    for (int i = 0; i < FColumns->Count(); ++i) {
        const TAdvSmoothSpinnerColumn *column = FColumns->Items(i);
        if (!column->Visible() || !column->Enabled())
            continue;
        const TGPRectF r = column->GetColumnRect();
        const TRect bounds = platform::Bounds(graphics::Round(r.X), graphics::Round(r.Y),
                                              graphics::Round(r.Width), graphics::Round(r.Height));
        if (platform::PtInRect(bounds, platform::Point(X, Y)))
            return i;
    }
    return -1;
}

TGPRectF TAdvSmoothSpinnerColumn::GetColumnRect() const {
    const TRect i = Fowner->InsideRect();
    const TAdvSmoothSpinnerColumnAppearance &look = *Fowner->ColumnAppearance();
    const TAdvSmoothSpinnerColumns &columns = *Fowner->Columns();
    const float spacing = float(look.Spacing());
    float x;
    float w;
    if (look.AutoSize()) {
        int visible = 0;
        for (int j = 0; j < columns.Count(); ++j)
            visible += columns.Items(j)->Visible() ? 1 : 0;
        w = (float(i.Right - i.Left) - float(visible + 1) * spacing) / float(visible);
        x = float(FDrawIndex) * w + float(i.Left) + float(FDrawIndex + 1) * spacing;
    } else {
        w = float(FWidth);
        x = float(i.Left);
        // Collection order, hidden columns included.
        for (int j = 0; j < FDrawIndex && j < columns.Count(); ++j)
            x += float(columns.Items(j)->Width()) + spacing;
    }
    return TGPRectF{x, float(i.Top), w, float(i.Bottom - i.Top)};
}

} // namespace controls

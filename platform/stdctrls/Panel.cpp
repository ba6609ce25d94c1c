#include "platform/stdctrls/Panel.h"

#include "platform/gdi/Canvas.h"
#include "platform/gdi/Frame3D.h"
#include "platform/gdi/Text.h"
#include "platform/gdi/Utf16.h"
#include "platform/rtl/ClassBuilder.h"

#include <algorithm>

namespace platform {

PLATFORM_DESCRIBE(TPanel, .Property("BevelInner", &TPanel::BevelInner, &TPanel::SetBevelInner)
                              .Default(bvNone)
                              .Property("BevelOuter", &TPanel::BevelOuter, &TPanel::SetBevelOuter)
                              .Default(bvRaised)
                              .Property("BevelWidth", &TPanel::BevelWidth, &TPanel::SetBevelWidth)
                              .Default(int32_t(1))
                              .Property("Caption", &TPanel::Caption, &TPanel::SetCaption))

namespace {

// Draws one bevel and shrinks `rect` by it.
void DrawBevel(TCanvas &canvas, TRect &rect, TPanelBevel bevel, int32_t width, TColor face) {
    if (bevel == bvNone)
        return;
    if (bevel == bvSpace)
        return Frame3D(canvas, rect, face, face, width);
    const bool raised = bevel == bvRaised;
    Frame3D(canvas, rect, raised ? clBtnHighlight : clBtnShadow,
            raised ? clBtnShadow : clBtnHighlight, width);
}

} // namespace

TPanel::TPanel(TComponent *owner) : TCustomControl(owner) {
    FControlStyle.Include(csAcceptsControls);
    SetBounds(Left(), Top(), 185, 41);
    SetParentColor(false);
    SetColor(clBtnFace);
}

void TPanel::SetCaption(const std::string &value) {
    if (StoreText(FCaption, value))
        Invalidate();
}

void TPanel::SetBevelOuter(TPanelBevel value) {
    FBevelOuter = value;
    Realign();
    Invalidate();
}

void TPanel::SetBevelInner(TPanelBevel value) {
    FBevelInner = value;
    Realign();
    Invalidate();
}

void TPanel::SetBevelWidth(int32_t value) {
    FBevelWidth = std::max(value, int32_t(1));
    Realign();
    Invalidate();
}

int32_t TPanel::BorderWidth() const {
    return ((FBevelOuter != bvNone) + (FBevelInner != bvNone)) * FBevelWidth;
}

void TPanel::AdjustClientRect(TRect &rect) {
    inherited::AdjustClientRect(rect);
    const int32_t border = BorderWidth();
    rect = Rect(rect.Left + border, rect.Top + border, rect.Right - border, rect.Bottom - border);
}

void TPanel::Paint() {
    TCanvas &canvas = *Canvas();
    TRect rect = ClientRect();
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(rect);
    DrawBevel(canvas, rect, FBevelOuter, FBevelWidth, Color());
    DrawBevel(canvas, rect, FBevelInner, FBevelWidth, Color());
    if (FCaption.empty())
        return;
    canvas.Brush()->SetStyle(bsClear);
    const std::u16string caption = ToUtf16(FCaption);
    DrawTextW(canvas.Handle(), caption.c_str(), int(caption.size()), &rect,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

} // namespace platform

#include "platform/stdctrls/Label.h"

#include "platform/gdi/Text.h"
#include "platform/gdi/Utf16.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/stdctrls/MeasuringCanvas.h"
#include "platform/ui/ControlMessages.h"

#include <array>

namespace platform {

PLATFORM_DESCRIBE(TLabel,
                  .Property("Alignment", &TLabel::Alignment, &TLabel::SetAlignment)
                      .Default(taLeftJustify)
                      .Property("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize)
                      .Default(true)
                      .Property("Caption", &TLabel::Caption, &TLabel::SetCaption)
                      .Property("Transparent", &TLabel::Transparent, &TLabel::SetTransparent)
                      .Default(true))

namespace {

constexpr std::array<uint32_t, 3> kAlignmentFlags = {DT_LEFT, DT_RIGHT, DT_CENTER};

} // namespace

TLabel::TLabel(TComponent *owner) : TGraphicControl(owner) {
    SetBounds(Left(), Top(), 65, 17);
}

void TLabel::SetCaption(const std::string &value) {
    if (!StoreText(FCaption, value))
        return;
    AdjustBounds();
    Invalidate();
}

void TLabel::SetAlignment(TAlignment value) {
    FAlignment = value;
    Invalidate();
}

void TLabel::SetAutoSize(bool value) {
    FAutoSize = value;
    AdjustBounds();
}

void TLabel::SetTransparent(bool value) {
    FTransparent = value;
    Invalidate();
}

void TLabel::WndProc(TMessage &message) {
    inherited::WndProc(message);
    if (message.Msg == CM_FONTCHANGED)
        AdjustBounds();
}

void TLabel::Loaded() {
    inherited::Loaded();
    AdjustBounds();
}

uint32_t TLabel::TextFlags() const {
    return kAlignmentFlags[FAlignment];
}

void TLabel::AdjustBounds() {
    if (!FAutoSize || ComponentState().Contains(csLoading) || ComponentState().Contains(csReading))
        return;
    TMeasuringCanvas canvas(Font());
    const std::u16string caption = ToUtf16(FCaption.empty() ? " " : FCaption);
    TRect extent = Rect(0, 0, 0, 0);
    DrawTextW(canvas.Handle(), caption.c_str(), int(caption.size()), &extent,
              TextFlags() | DT_CALCRECT);
    // A right-aligned label keeps its right edge.
    const int32_t left = FAlignment == taRightJustify ? Left() + Width() - extent.Width() : Left();
    SetBounds(left, Top(), extent.Width(), extent.Height());
}

void TLabel::Paint() {
    TCanvas &canvas = *Canvas();
    if (!FTransparent) {
        canvas.Brush()->SetColor(Color());
        canvas.FillRect(ClientRect());
    }
    canvas.Brush()->SetStyle(bsClear);
    canvas.Font()->SetColor(Enabled() ? Font()->Color() : clGrayText);
    const std::u16string caption = ToUtf16(FCaption);
    TRect area = ClientRect();
    DrawTextW(canvas.Handle(), caption.c_str(), int(caption.size()), &area, TextFlags());
}

} // namespace platform

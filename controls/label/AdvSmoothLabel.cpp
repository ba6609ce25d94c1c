#include "controls/label/AdvSmoothLabel.h"

#include "controls/common/DesignTime.h"

#include "graphics/fill/GDIPFill.h"

#include "platform/gdi/Canvas.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/ui/PaintMessages.h"

namespace controls {

using namespace platform;
using Label = TAdvSmoothLabel;

PLATFORM_DESCRIBE(TAdvSmoothLabel,
                  .Property("Fill", &Label::FFill, &Label::SetFill)
                      .Property("Caption", &Label::FCaption, &Label::SetCaption)
                      .Property("CaptionShadow", &Label::FCaptionShadow, &Label::SetCaptionShadow)
                      .Property("CaptionShadowVisible", &Label::FCaptionShadowVisible,
                                &Label::SetCaptionShadowVisible)
                      .Default(false)
                      .Property("CaptionShadowOffsetLeft", &Label::FCaptionShadowOffsetLeft,
                                &Label::SetCaptionShadowOffsetLeft)
                      .Default(1)
                      .Property("CaptionShadowOffsetTop", &Label::FCaptionShadowOffsetTop,
                                &Label::SetCaptionShadowOffsetTop)
                      .Default(1)
                      .Property("Version", &Label::Version, &Label::SetVersion)
                      .Stored(false)
                      .Property("Transparent", &Label::FTransparent, &Label::SetTransparent)
                      .Default(true)
                      .Property("WordWrap", &Label::FWordWrap, &Label::SetWordWrap)
                      .Default(false)
                      .Property("TextRendering", &Label::FTextRendering, &Label::SetTextRendering)
                      .Default(label::tAntiAlias)
                      .Property("OnChange", &Label::OnChange, &Label::OnChange))

TAdvSmoothLabel::TAdvSmoothLabel(TComponent *AOwner)
    : TGraphicControl(AOwner), FCaption(Create<TAdvSmoothLabelCaption>(this)),
      FFill(Create<graphics::TGDIPFill>()), FCaptionShadow(Create<TAdvSmoothLabelCaption>(this)) {
    FFill->OnChange = TNotifyEvent(this, &Label::FillChanged);
    FControlStyle.Include(csReplicatable);
    SetBounds(Left(), Top(), 280, 50);
    if (CreatedInDesigner(*this)) { // a preview text
        FCaption->SetText("AdvSmoothLabel");
        FCaptionShadow->SetText("AdvSmoothLabel");
    }
}

TAdvSmoothLabel::~TAdvSmoothLabel() {
    Free(FFill);
    Free(FCaption);
    Free(FCaptionShadow);
}

void TAdvSmoothLabel::Changed() {
    if (FCopying)
        return;
    Invalidate();
    if (OnChange)
        OnChange(this);
}

void TAdvSmoothLabel::FillChanged(TObject *) {
    Changed();
}

template <class V> void TAdvSmoothLabel::Write(V &field, const V &value) {
    if (field == value)
        return;
    field = value;
    Changed();
}

void TAdvSmoothLabel::Assign(TPersistent *Source) {
    auto *source = dynamic_cast<TAdvSmoothLabel *>(Source);
    if (!source)
        return;
    FCopying = true;
    FFill->Assign(source->FFill);
    FCaption->Assign(source->FCaption);
    FCaptionShadow->Assign(source->FCaptionShadow);
    FCopying = false;
    FTransparent = source->FTransparent;
    FWordWrap = source->FWordWrap;
    FTextRendering = source->FTextRendering;
    FCaptionShadowVisible = source->FCaptionShadowVisible;
    FCaptionShadowOffsetTop = source->FCaptionShadowOffsetTop;
    FCaptionShadowOffsetLeft = source->FCaptionShadowOffsetLeft;
    Changed();
}

void TAdvSmoothLabel::WndProc(TMessage &Message) {
    if (Message.Msg == WM_ERASEBKGND) {
        Message.Result = 1; // nothing is erased
        return;
    }
    inherited::WndProc(Message);
}

void TAdvSmoothLabel::SetCaption(TAdvSmoothLabelCaption *Value) {
    if (Value != FCaption)
        FCaption->Assign(Value);
}
void TAdvSmoothLabel::SetCaptionShadow(TAdvSmoothLabelCaption *Value) {
    if (Value != FCaptionShadow)
        FCaptionShadow->Assign(Value);
}
void TAdvSmoothLabel::SetFill(graphics::TGDIPFill *Value) {
    if (Value != FFill)
        FFill->Assign(Value);
}
void TAdvSmoothLabel::SetCaptionShadowVisible(bool Value) {
    Write(FCaptionShadowVisible, Value);
}
void TAdvSmoothLabel::SetCaptionShadowOffsetLeft(int32_t Value) {
    Write(FCaptionShadowOffsetLeft, Value);
}
void TAdvSmoothLabel::SetCaptionShadowOffsetTop(int32_t Value) {
    Write(FCaptionShadowOffsetTop, Value);
}
void TAdvSmoothLabel::SetTransparent(bool Value) {
    Write(FTransparent, Value);
}
void TAdvSmoothLabel::SetWordWrap(bool Value) {
    Write(FWordWrap, Value);
}
void TAdvSmoothLabel::SetTextRendering(TTextRenderingHint Value) {
    Write(FTextRendering, Value);
}

void TAdvSmoothLabel::Paint() {
    DrawLabel(*Canvas());
}

} // namespace controls

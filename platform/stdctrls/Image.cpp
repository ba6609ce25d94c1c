#include "platform/stdctrls/Image.h"

#include "platform/graphics/CanvasDraw.h"
#include "platform/graphics/Picture.h"
#include "platform/rtl/ClassBuilder.h"

namespace platform {

PLATFORM_DESCRIBE(TImage,
                  .Property("Center", &TImage::Center, &TImage::SetCenter)
                      .Default(false)
                      .Property("Picture", &TImage::Picture, &TImage::SetPicture)
                      .Property("Proportional", &TImage::Proportional, &TImage::SetProportional)
                      .Default(false)
                      .Property("Stretch", &TImage::Stretch, &TImage::SetStretch)
                      .Default(false))

TImage::TImage(TComponent *owner) : TGraphicControl(owner), FPicture(Create<TPicture>()) {
    SetBounds(Left(), Top(), 105, 105);
    FPicture->OnChange = TNotifyEvent(this, &TImage::PictureChanged);
}

TImage::~TImage() {
    Free(FPicture);
}

void TImage::SetPicture(TPicture *picture) {
    FPicture->Assign(picture);
}

void TImage::SetStretch(bool value) {
    FStretch = value;
    Invalidate();
}

void TImage::SetCenter(bool value) {
    FCenter = value;
    Invalidate();
}

void TImage::SetProportional(bool value) {
    FProportional = value;
    Invalidate();
}

void TImage::PictureChanged(TObject *) {
    Invalidate();
}

TRect TImage::DestRect() const {
    int32_t w = FPicture->Width();
    int32_t h = FPicture->Height();
    const int32_t cw = ClientWidth();
    const int32_t ch = ClientHeight();
    if (FStretch || (FProportional && (w > cw || h > ch))) {
        if (FProportional && w > 0 && h > 0) {
            const double aspect = double(w) / h;
            if (w > h) {
                w = cw;
                h = int32_t(cw / aspect);
                if (h > ch) {
                    h = ch;
                    w = int32_t(ch * aspect);
                }
            } else {
                h = ch;
                w = int32_t(ch * aspect);
                if (w > cw) {
                    w = cw;
                    h = int32_t(cw / aspect);
                }
            }
        } else {
            w = cw;
            h = ch;
        }
    }
    TRect rect = Rect(0, 0, w, h);
    if (FCenter)
        rect = Bounds((cw - w) / 2, (ch - h) / 2, w, h);
    return rect;
}

void TImage::Paint() {
    if (TGraphic *graphic = FPicture->Graphic())
        StretchDraw(*Canvas(), DestRect(), *graphic);
}

} // namespace platform

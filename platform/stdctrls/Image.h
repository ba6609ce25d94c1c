// The picture control: shows a picture at its size, centred, stretched or scaled to fit.
#pragma once

#include "platform/controls/GraphicControl.h"

namespace platform {

class TPicture;

/// Shows its Picture: at its own size at the top-left, or centred (Center), stretched over the
/// control (Stretch), or scaled to fit with its aspect kept (Proportional; with Stretch also
/// when smaller than the control).
class TImage : public TGraphicControl {
    PLATFORM_CLASS(TGraphicControl)

    explicit TImage(TComponent *owner);
    ~TImage() override;

    TPicture *Picture() const { return FPicture; }
    /// Copies `picture` into the control's picture.
    void SetPicture(TPicture *picture);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool value);
    bool Center() const { return FCenter; }
    void SetCenter(bool value);
    bool Proportional() const { return FProportional; }
    void SetProportional(bool value);

    /// Where the picture is drawn in client coordinates.
    TRect DestRect() const;

protected:
    void Paint() override;

private:
    void PictureChanged(TObject *sender);

    TPicture *FPicture;
    bool FStretch = false;
    bool FCenter = false;
    bool FProportional = false;
};

} // namespace platform

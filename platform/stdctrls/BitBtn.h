// The button with a kind: OK and Cancel buttons of dialogs.
#pragma once

#include "platform/stdctrls/Button.h"

namespace platform {

/// What a TBitBtn is for.
PLATFORM_ENUM(TBitBtnKind, bkCustom, bkHelp, bkOK, bkCancel, bkAbort, bkRetry, bkIgnore, bkYes,
              bkNo, bkClose, bkAll)

/// A button whose Kind gives it a caption, a modal result and a key: OK is the Default button
/// (Return) with mrOk, Cancel answers Escape with mrCancel.
class TBitBtn : public TButton {
    PLATFORM_CLASS(TButton)

    using TButton::TButton;

    TBitBtnKind Kind() const { return FKind; }
    /// Sets the kind with its caption (while loading only when none was read), modal
    /// result, Default and Cancel.
    void SetKind(TBitBtnKind value);
    /// Clicks the button; a Close button closes its form instead of raising OnClick.
    void Click() override;

protected:
    void PaintCaption(TCanvas &canvas, const TRect &rect) override;

private:
    TBitBtnKind FKind = bkCustom;
};

} // namespace platform

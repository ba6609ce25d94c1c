// The class library's pen: colour, width and style of the lines a canvas draws.
#pragma once

#include "platform/gdi/Color.h"
#include "platform/rtl/Method.h"
#include "platform/rtl/Persistent.h"
#include "platform/rtl/TypeInfo.h"

namespace platform {

PLATFORM_ENUM(TPenStyle, psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame)

/// How a canvas draws lines; each setter that changes a value fires OnChange.
class TPen : public TPersistent {
    PLATFORM_CLASS(TPersistent)

    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    int32_t Width() const { return FWidth; }
    /// Sets the width in pixels; 0 draws as 1, a negative value is ignored.
    void SetWidth(int32_t value);
    TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle value);

    /// Fired after any value changed.
    TNotifyEvent OnChange;

    /// Copies every value of another pen and fires OnChange once.
    void Assign(TPersistent *source) override;

private:
    void Changed();

    TColor FColor = clBlack;
    int32_t FWidth = 1;
    TPenStyle FStyle = psSolid;
};

} // namespace platform

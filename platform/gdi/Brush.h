// The class library's brush: colour and pattern of the areas a canvas fills.
#pragma once

#include "platform/gdi/Color.h"
#include "platform/rtl/Method.h"
#include "platform/rtl/Persistent.h"
#include "platform/rtl/TypeInfo.h"

namespace platform {

PLATFORM_ENUM(TBrushStyle, bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal,
              bsCross, bsDiagCross)

/// How a canvas fills areas and what lies behind its text; each setter that changes a value
/// fires OnChange. With bsClear nothing is filled; text has a background only with bsSolid.
class TBrush : public TPersistent {
    PLATFORM_CLASS(TPersistent)

    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle value);

    /// Fired after any value changed.
    TNotifyEvent OnChange;

    /// Copies every value of another brush and fires OnChange once.
    void Assign(TPersistent *source) override;

private:
    void Changed();

    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
};

} // namespace platform

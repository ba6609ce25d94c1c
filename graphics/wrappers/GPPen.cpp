#include "graphics/wrappers/GPPen.h"

#include "graphics/wrappers/GPBrushes.h"

namespace graphics {

using namespace platform;

TGPPen::TGPPen(ARGB color, float width) {
    lastResult = GdipCreatePen1(color, width, UnitWorld, &native_);
}

TGPPen::TGPPen(const TGPBrush *brush, float width) {
    lastResult = GdipCreatePen2(brush->Native(), width, UnitWorld, &native_);
}

TGPPen::~TGPPen() {
    GdipDeletePen(native_);
}

Status TGPPen::SetDashStyle(DashStyle dashStyle) {
    return SetStatus(GdipSetPenDashStyle(native_, dashStyle));
}

DashStyle TGPPen::GetDashStyle() {
    DashStyle dashStyle = DashStyleSolid;
    SetStatus(GdipGetPenDashStyle(native_, &dashStyle));
    return dashStyle;
}

Status TGPPen::SetEndCap(int endCap) {
    return SetStatus(GdipSetPenEndCap(native_, endCap));
}

int TGPPen::GetPenType() {
    int type = PenTypeUnknown;
    SetStatus(GdipGetPenFillType(native_, &type));
    return type;
}

TGPBrush *TGPPen::GetBrush() {
    TGPBrush *brush = nullptr;
    switch (GetPenType()) {
    case PenTypeSolidColor:
        brush = new TGPSolidBrush();
        break;
    case PenTypeHatchFill:
        brush = new TGPHatchBrush();
        break;
    case PenTypeTextureFill:
        brush = new TGPTextureBrush();
        break;
    case PenTypePathGradient:
        brush = new TGPBrush();
        break;
    case PenTypeLinearGradient:
        brush = new TGPLinearGradientBrush();
        break;
    default:
        return nullptr;
    }
    GpBrush *native = nullptr;
    SetStatus(GdipGetPenBrushFill(native_, &native));
    brush->SetNativeBrush(native);
    return brush;
}

} // namespace graphics

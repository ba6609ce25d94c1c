#include "graphics/wrappers/GPRegion.h"

#include "graphics/wrappers/GPPath.h"

namespace graphics {

using namespace platform;

TGPRegion::TGPRegion(const TGPRectF &rect) {
    const GpRectF r = ToGp(rect);
    lastResult = GdipCreateRegionRect(&r, &native_);
}

TGPRegion::TGPRegion(const TGPGraphicsPath *path) {
    lastResult = GdipCreateRegionPath(path->Native(), &native_);
}

TGPRegion::~TGPRegion() {
    GdipDeleteRegion(native_);
}

Status TGPRegion::Exclude(const TGPGraphicsPath *path) {
    return SetStatus(GdipCombineRegionPath(native_, path->Native(), CombineModeExclude));
}

Status TGPRegion::Union(const TGPRegion *region) {
    return SetStatus(GdipCombineRegionRegion(native_, region->Native(), CombineModeUnion));
}

} // namespace graphics

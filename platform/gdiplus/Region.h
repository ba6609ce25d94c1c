#pragma once
// Regions: aliased areas built from rectangles and paths, used as clips.

#include "platform/gdiplus/Types.h"

namespace platform {

Status GdipCreateRegionRect(const GpRectF *rect, GpRegion **region);
Status GdipCreateRegionPath(GpPath *path, GpRegion **region);
Status GdipDeleteRegion(GpRegion *region);
// Combining with every combine mode.
Status GdipCombineRegionPath(GpRegion *region, GpPath *path, CombineMode combineMode);
Status GdipCombineRegionRegion(GpRegion *region, GpRegion *region2, CombineMode combineMode);
/// Whether the point lies in the region (graphics may be null).
Status GdipIsVisibleRegionPoint(GpRegion *region, float x, float y, GpGraphics *graphics,
                                BOOL *result);

} // namespace platform

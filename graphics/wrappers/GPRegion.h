// The region wrapper: aliased areas of rectangles and paths, used as clips.
#pragma once

#include "graphics/wrappers/GPObject.h"
#include "graphics/wrappers/GPTypes.h"

#include "platform/gdiplus/Region.h"

namespace graphics {

class TGPGraphicsPath;

/// Owns one region.
class TGPRegion : public TGPObject<platform::GpRegion> {
public:
    explicit TGPRegion(const TGPRectF &rect);
    explicit TGPRegion(const TGPGraphicsPath *path);
    ~TGPRegion() override;

    /// Takes the path's area away.
    Status Exclude(const TGPGraphicsPath *path);
    /// Adds another region's area.
    Status Union(const TGPRegion *region);
};

} // namespace graphics

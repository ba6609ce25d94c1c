// A canvas on a scratch memory context, for measuring text outside a paint.
#pragma once

#include "platform/gdi/Canvas.h"

namespace platform {

/// A canvas with a context of its own, in a copy of `font`.
class TMeasuringCanvas : public TCanvas {
public:
    explicit TMeasuringCanvas(TFont *font);
    ~TMeasuringCanvas() override;
};

} // namespace platform

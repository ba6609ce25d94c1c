// The clipboard format of a fill.
#pragma once

#include "platform/ui/Messages.h"

namespace graphics {

/// The clipboard format "GDI+ Fill", registered on first use and kept for the process.
platform::UINT CF_GDIPFILL();

} // namespace graphics

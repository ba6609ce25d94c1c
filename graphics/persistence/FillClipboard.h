// The clipboard format of a fill.
#pragma once

#include "platform/ui/Messages.h"

namespace graphics {

/// The clipboard format "GDI+ Fill": 0 until the layer's start-up registers it, then kept for
/// the process.
extern platform::UINT CF_GDIPFILL;

/// Registers "GDI+ Fill" on the first run; later runs keep the identifier already set.
void RegisterFillClipboardFormat();

} // namespace graphics

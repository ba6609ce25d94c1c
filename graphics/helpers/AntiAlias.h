// How painters that take a quality argument would smooth their drawing.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace graphics {

/// Smoothing a caller asks for; the painters that take it accept it without reading it.
PLATFORM_ENUM(TAntiAlias, aaNone, aaClearType, aaAntiAlias)

} // namespace graphics

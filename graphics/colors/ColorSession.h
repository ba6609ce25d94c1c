// The named-colour unit's own session of the drawing calls, opened once and closed once.
#pragma once

namespace graphics {

/// Opens the unit's session unless it is open already.
void StartupGdiplus();
/// Closes the unit's session when it is open.
void ShutdownGdiplus();
/// Whether the unit's session is open.
bool ColorSessionStarted();

} // namespace graphics

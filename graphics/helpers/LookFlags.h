// Two process-wide look flags that nothing here reads; kept so callers can set and ask them.
#pragma once

namespace graphics {

/// Stores the Windows 7 look flag.
void SetWin7(bool value);
/// The Windows 7 look flag (false at start).
bool IsWin7();
/// Stores the glass flag.
void SetGlass(bool value);
/// The glass flag (false at start).
bool IsGlass();

} // namespace graphics

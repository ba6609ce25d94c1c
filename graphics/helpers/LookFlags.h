// Two process-wide look flags that nothing here reads; kept so callers can set and ask them.
#pragma once

namespace graphics {

/// Stores the flag for the platform's newer window look.
void SetWin7(bool value);
/// The flag for the platform's newer window look (false at start).
bool IsWin7();
/// Stores the glass flag.
void SetGlass(bool value);
/// The glass flag (false at start).
bool IsGlass();

} // namespace graphics

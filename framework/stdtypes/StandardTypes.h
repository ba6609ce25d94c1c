#pragma once

// Registration of the standard stream types and their converters.

namespace framework {

/// Registers the standard stream types' names, the data-stream send function and the numeric
/// converters (once; a second call does nothing).
void RegisterStandardTypes();

} // namespace framework

#pragma once

// The "_Floats" stored property, which keeps published float properties that hold 0 or NaN.

namespace platform {
class TFiler;
class TPersistent;
} // namespace platform

namespace framework {

/// Defines "_Floats" for Instance: its published float properties that hold 0 (or NaN), which
/// the form writer leaves out, written as a list of (name, value) pairs and set back by name
/// when read. Date and time properties are not included.
void DefineZeroFloats(platform::TFiler &Filer, platform::TPersistent &Instance);

} // namespace framework

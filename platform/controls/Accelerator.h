#pragma once
// Accelerator characters: the character a caption's '&' marks and underlines.

#include <string>

namespace platform {

/// Whether `key` is the accelerator of `caption` (the character its drawing underlines, by the
/// '&' rule of ResolveMnemonic), compared without regard to case.
bool IsAccel(char16_t key, const std::string &caption);

} // namespace platform

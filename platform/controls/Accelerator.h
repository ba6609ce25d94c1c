#pragma once
// Accelerator characters: the character after a single '&' in a caption.

#include <string>

namespace platform {

/// Whether `key` is the accelerator of `caption` (the character after a single '&'; "&&" is a
/// plain '&'), compared without regard to case.
bool IsAccel(char16_t key, const std::string &caption);

} // namespace platform

#pragma once

#include <cstdint>

namespace framework {

/// Operating-system id of the calling thread; never 0, so 0 can mean "no thread".
uint32_t CurrentThreadId();

} // namespace framework

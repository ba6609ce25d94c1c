#pragma once

// The processor type the optional libraries report.

#include <cstdint>

extern "C" {
/// The processor type the optional libraries report; the own routine knows of none and says 0.
std::int32_t ippGetCpuType();
}

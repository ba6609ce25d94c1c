#pragma once

// Telling that a pipe's writer is blocked, from the reading end.

#include <cstdint>

/// Whether the pipe read through `reader` has no room for another page while its writer, having
/// handed over `bytesWritten` in all, still holds some of them: its write is blocked.
bool PipeWriterBlocked(int reader, std::uint64_t bytesWritten);

#pragma once

// Running a piece of a test as if the disk filled after a few kilobytes.

#include <cstdint>
#include <functional>

/// Runs `body` in a forked child whose files cannot grow past `bytes` (RLIMIT_FSIZE, with
/// SIGXFSZ ignored so a write past it fails with EFBIG) and returns what `body` returned (0 to
/// 255); -1 when the child did not exit by itself. The limit holds for the child alone.
int RunWithFileSizeLimit(uint64_t bytes, const std::function<int()> &body);

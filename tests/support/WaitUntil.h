#pragma once

// Waiting for state another thread changes.

#include <chrono>
#include <functional>

/// Polls `done` until it holds or `timeout` passes (for state another thread changes);
/// true when it holds.
bool WaitUntil(const std::function<bool()> &done,
               std::chrono::milliseconds timeout = std::chrono::seconds(10));

#pragma once

// A one-time event that a thread waiting in poll hears of.

namespace platform {

/// A descriptor that becomes readable once Set and stays so: every thread that polls it, then
/// or later, hears of the event without anyone having to know those threads.
class LatchedEvent {
public:
    LatchedEvent();
    ~LatchedEvent();
    LatchedEvent(const LatchedEvent &) = delete;
    LatchedEvent &operator=(const LatchedEvent &) = delete;

    /// Makes the descriptor readable for good.
    void Set();
    /// The descriptor to poll for reading; -1 when none could be made.
    int Descriptor() const { return fd_; }

private:
    const int fd_;
};

} // namespace platform

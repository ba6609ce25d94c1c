#pragma once

// The pool that recycles buffer memory by size, and the process-wide manager of it.

#include "platform/threads/Timing.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace audio {

/// One free list of the pool: blocks of one exact byte size, the most recently returned last.
class TSLSmartBufferList {
public:
    explicit TSLSmartBufferList(std::uint32_t ASize) : FSize(ASize) {}
    TSLSmartBufferList(const TSLSmartBufferList &) = delete;
    TSLSmartBufferList &operator=(const TSLSmartBufferList &) = delete;
    ~TSLSmartBufferList();

    /// The last returned block, or a new one from the heap; raises EOutOfMemory.
    void *Allocate();
    /// Takes a block back.
    void Deallocate(void *DataPtr);
    /// One trim tick: counts down and frees the blocks beyond the count; True once it reached 0.
    bool DownSize();
    /// Trim ticks until DownSize would free a block or end the list, if it is left alone.
    std::uint32_t TicksToWork() const;

    std::uint32_t Size() const { return FSize; }
    std::size_t FreeCount() const { return BufferList.size(); }
    std::uint32_t CountDown() const { return FCountDown; }
    /// When it was last used, in monotonic nanoseconds.
    std::int64_t UsedAt() const { return FUsedAt; }
    /// Marks it used at `now`.
    void SetUsedAt(std::int64_t now) { FUsedAt = now; }

private:
    std::uint32_t FSize;
    std::vector<void *> BufferList;
    std::uint32_t FCountDown = 0;
    std::int64_t FUsedAt = 0;
};

/// The process-wide pool of 32-byte-aligned blocks: one free list per exact size asked for,
/// trimmed slowly by TrimPools so that a steady stream of equal buffers never reaches the heap.
class TSLSmartBufferManager {
public:
    /// Where the pool reads the time it stamps a list's last use with, in monotonic nanoseconds.
    using TClock = std::int64_t (*)();

    /// A pool stamping uses by `clock`: the trim ticks' `now` must come from the same clock.
    explicit TSLSmartBufferManager(TClock clock = platform::MonotonicNanos) : FClock(clock) {}
    TSLSmartBufferManager(const TSLSmartBufferManager &) = delete;
    TSLSmartBufferManager &operator=(const TSLSmartBufferManager &) = delete;
    ~TSLSmartBufferManager();

    /// A block of ASize bytes, null for 0; raises EOutOfMemory "Out of memory".
    void *Allocate(std::uint32_t ASize);
    /// Returns a block taken with the same size.
    void Deallocate(void *DataPtr, std::uint32_t ASize);
    /// Frees every free block and list; blocks in use stay valid and come back into new lists.
    void ReleaseMemory();
    /// One tick of the trim timer; never raises. Returns whether lists are left to trim; when
    /// none are, the timer may stop until OnTrimNeeded asks for it again.
    bool TrimPools();
    /// Starts the trim ticks' 200 ms grid at `now` (monotonic nanoseconds); returns the
    /// milliseconds until a tick would change anything (0: no list, nothing to trim).
    unsigned BeginTrimTicks(std::int64_t now);
    /// Runs the grid's ticks passed by `now` at once, each list counting only those after its
    /// last use, so the timer need not wake for ticks that change nothing; returns as
    /// BeginTrimTicks does, and 0 lets the timer stop until OnTrimNeeded asks for it again.
    unsigned TrimTicksDue(std::int64_t now);

    /// Called, outside the pool's lock and on the calling thread, when a free list appears
    /// while the trim timer is stopped.
    std::function<void()> OnTrimNeeded;

    /// Snapshot of one list for tests: free blocks and count-down, or nothing when absent.
    struct ListState {
        bool exists = false;
        std::size_t freeCount = 0;
        std::uint32_t countDown = 0;
    };
    ListState StateOf(std::uint32_t ASize);
    /// Number of free lists.
    std::size_t ListCount();
    /// Blocks taken from the heap so far (every other block came from a free list).
    std::size_t HeapBlocks();

private:
    TSLSmartBufferList &ListFor(std::uint32_t ASize);
    // Under FLock: whether the trim timer must be started for a list that now exists.
    bool TrimWanted();
    void RequestTrim(bool wanted);
    // Under FLock: runs `ticks` ticks of the grid after the time `from`; a list used since
    // counts only the ticks after its use. Ends the lists that reach 0; never raises.
    void RunTicks(std::int64_t ticks, std::int64_t from);
    // Under FLock: the milliseconds from `now` until the first tick that changes a list.
    unsigned MillisecondsToWork(std::int64_t now);

    const TClock FClock;
    std::mutex FLock;
    std::vector<std::unique_ptr<TSLSmartBufferList>> ChainsList;
    std::size_t FHeapBlocks = 0;
    bool FTrimRunning = false; // under FLock: the trim timer ticks
    std::int64_t FTickAt = 0;  // under FLock: the time of the grid's last tick run
};

/// Trim interval of the pool's timer, in milliseconds.
inline constexpr unsigned kPoolTrimInterval = 200;

/// A block from the process-wide pool (straight from the heap while no pool exists).
void *PoolAllocate(std::uint32_t ASize);
/// Gives a block back to the pool, or to the heap once the pool has shut down.
void PoolDeallocate(void *DataPtr, std::uint32_t ASize);
/// The process-wide pool, or null outside start-up and shutdown.
TSLSmartBufferManager *BufferPool();

/// Frees the pool's free blocks, when a pool exists.
void ReleasePoolMemory();

/// Creates the process-wide pool with its trim timer on the main loop (the event loop must
/// exist).
void StartBufferPool();
/// Frees the process-wide pool; later releases go to the heap directly.
void StopBufferPool();
/// Adds the pool's start-up step.
void AddBufferPoolStartupStep();

} // namespace audio

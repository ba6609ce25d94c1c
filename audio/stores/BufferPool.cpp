#include "audio/stores/BufferPool.h"

#include "platform/rtl/Exceptions.h"
#include "platform/startup/Startup.h"
#include "platform/threads/Timing.h"
#include "platform/ui/MessageTarget.h"
#include "primitives/core/Aligned.h"

#include <algorithm>
#include <atomic>
#include <limits>

namespace audio {

namespace {

// Idle ticks a list keeps all of its blocks.
constexpr std::uint32_t kIdleTicks = 8;
constexpr std::int64_t kNanosPerMilli = platform::kNanosPerSecond / 1000;
constexpr std::int64_t kTickNanos = std::int64_t(kPoolTrimInterval) * kNanosPerMilli;

std::atomic<TSLSmartBufferManager *> gPool{nullptr};

// The hidden message target whose window timer trims the process-wide pool on the main loop.
platform::HWND gTrimTarget = nullptr;
constexpr platform::UINT_PTR kTrimTimerId = 1;
constexpr platform::UINT kStartTrim = 0x0400; // the first message number free for own use

void *HeapBlock(std::uint32_t ASize) {
    void *block = primitives::PrimAlignedAlloc_8u(std::int32_t(ASize));
    if (!block)
        throw platform::EOutOfMemory("Out of memory");
    return block;
}

} // namespace

TSLSmartBufferList::~TSLSmartBufferList() {
    for (void *block : BufferList)
        primitives::PrimAlignedFree(block);
}

void *TSLSmartBufferList::Allocate() {
    FCountDown = std::uint32_t(BufferList.size()) + kIdleTicks;
    if (BufferList.empty())
        return HeapBlock(FSize);
    void *block = BufferList.back();
    BufferList.pop_back();
    return block;
}

void TSLSmartBufferList::Deallocate(void *DataPtr) {
    BufferList.push_back(DataPtr);
    FCountDown = std::uint32_t(BufferList.size()) + kIdleTicks;
}

std::uint32_t TSLSmartBufferList::TicksToWork() const {
    // The count-down reaches the free blocks, then frees one on the next tick; an empty list
    // ends when it reaches 0.
    if (BufferList.empty())
        return std::max<std::uint32_t>(FCountDown, 1);
    return FCountDown >= BufferList.size() ? FCountDown - std::uint32_t(BufferList.size()) + 1 : 1;
}

bool TSLSmartBufferList::DownSize() {
    if (FCountDown > 0) {
        --FCountDown;
        while (BufferList.size() > FCountDown) {
            primitives::PrimAlignedFree(BufferList.back());
            BufferList.pop_back();
        }
    }
    return FCountDown == 0;
}

TSLSmartBufferManager::~TSLSmartBufferManager() {
    ReleaseMemory();
}

TSLSmartBufferList &TSLSmartBufferManager::ListFor(std::uint32_t ASize) {
    for (auto &list : ChainsList)
        if (list->Size() == ASize)
            return *list;
    ChainsList.push_back(std::make_unique<TSLSmartBufferList>(ASize));
    return *ChainsList.back();
}

bool TSLSmartBufferManager::TrimWanted() {
    if (FTrimRunning)
        return false;
    FTrimRunning = true;
    return true;
}

void TSLSmartBufferManager::RequestTrim(bool wanted) {
    if (wanted && OnTrimNeeded)
        OnTrimNeeded();
}

void *TSLSmartBufferManager::Allocate(std::uint32_t ASize) {
    if (ASize == 0)
        return nullptr;
    void *block;
    bool wanted;
    {
        std::lock_guard guard(FLock);
        TSLSmartBufferList &list = ListFor(ASize);
        FHeapBlocks += list.FreeCount() == 0;
        wanted = TrimWanted();
        block = list.Allocate();
        list.SetUsedAt(FClock());
    }
    RequestTrim(wanted);
    return block;
}

void TSLSmartBufferManager::Deallocate(void *DataPtr, std::uint32_t ASize) {
    bool wanted;
    {
        std::lock_guard guard(FLock);
        TSLSmartBufferList &list = ListFor(ASize);
        list.Deallocate(DataPtr);
        list.SetUsedAt(FClock());
        wanted = TrimWanted();
    }
    RequestTrim(wanted);
}

void TSLSmartBufferManager::ReleaseMemory() {
    std::lock_guard guard(FLock);
    ChainsList.clear();
}

void TSLSmartBufferManager::RunTicks(std::int64_t ticks, std::int64_t from) {
    try {
        for (std::size_t i = ChainsList.size(); i-- > 0;) {
            TSLSmartBufferList &list = *ChainsList[i];
            const std::int64_t used = list.UsedAt() - from;
            const std::int64_t after =
                used < 0 ? ticks : ticks - std::min(ticks, used / kTickNanos);
            bool ended = false;
            for (std::int64_t tick = 0; tick < after && !ended; ++tick)
                ended = list.DownSize();
            if (ended)
                ChainsList.erase(ChainsList.begin() + std::ptrdiff_t(i));
        }
    } catch (...) {
        // A tick never fails; the next one carries on.
    }
}

bool TSLSmartBufferManager::TrimPools() {
    std::lock_guard guard(FLock);
    RunTicks(1, std::numeric_limits<std::int64_t>::max());
    // Decided under the lock, so a list made after this tick asks for the timer again.
    FTrimRunning = !ChainsList.empty();
    return FTrimRunning;
}

unsigned TSLSmartBufferManager::MillisecondsToWork(std::int64_t now) {
    FTrimRunning = !ChainsList.empty();
    if (!FTrimRunning)
        return 0;
    std::uint32_t ticks = std::numeric_limits<std::uint32_t>::max();
    for (const auto &list : ChainsList)
        ticks = std::min(ticks, list->TicksToWork());
    const std::int64_t at = FTickAt + std::int64_t(ticks) * kTickNanos;
    return unsigned(std::max<std::int64_t>(1, (at - now + kNanosPerMilli - 1) / kNanosPerMilli));
}

unsigned TSLSmartBufferManager::BeginTrimTicks(std::int64_t now) {
    std::lock_guard guard(FLock);
    FTickAt = now;
    return MillisecondsToWork(now);
}

unsigned TSLSmartBufferManager::TrimTicksDue(std::int64_t now) {
    std::lock_guard guard(FLock);
    // The timer wakes about on a tick of the grid: late by less than half a tick counts as on.
    const std::int64_t ticks =
        std::max<std::int64_t>(1, (now - FTickAt + kTickNanos / 2) / kTickNanos);
    RunTicks(ticks, FTickAt);
    FTickAt += ticks * kTickNanos;
    return MillisecondsToWork(now);
}

TSLSmartBufferManager::ListState TSLSmartBufferManager::StateOf(std::uint32_t ASize) {
    std::lock_guard guard(FLock);
    for (auto &list : ChainsList)
        if (list->Size() == ASize)
            return {true, list->FreeCount(), list->CountDown()};
    return {};
}

std::size_t TSLSmartBufferManager::HeapBlocks() {
    std::lock_guard guard(FLock);
    return FHeapBlocks;
}

std::size_t TSLSmartBufferManager::ListCount() {
    std::lock_guard guard(FLock);
    return ChainsList.size();
}

void *PoolAllocate(std::uint32_t ASize) {
    if (TSLSmartBufferManager *pool = gPool.load(std::memory_order_acquire))
        return pool->Allocate(ASize);
    return ASize == 0 ? nullptr : HeapBlock(ASize);
}

void PoolDeallocate(void *DataPtr, std::uint32_t ASize) {
    if (TSLSmartBufferManager *pool = gPool.load(std::memory_order_acquire))
        pool->Deallocate(DataPtr, ASize);
    else
        primitives::PrimAlignedFree(DataPtr);
}

TSLSmartBufferManager *BufferPool() {
    return gPool.load(std::memory_order_acquire);
}

void ReleasePoolMemory() {
    if (TSLSmartBufferManager *pool = BufferPool())
        pool->ReleaseMemory();
}

void StartBufferPool() {
    if (gPool.load())
        return;
    // The timer ticks only while free lists exist; a thread that makes the first one posts
    // kStartTrim, since window timers start on the main thread.
    gTrimTarget = platform::AllocateHWnd([](platform::TMessage &message) {
        TSLSmartBufferManager *pool = BufferPool();
        if (!pool)
            return;
        unsigned next;
        if (message.Msg == kStartTrim)
            next = pool->BeginTrimTicks(platform::MonotonicNanos());
        else if (message.Msg == platform::WM_TIMER)
            next = pool->TrimTicksDue(platform::MonotonicNanos());
        else
            return;
        // Woken only for the tick that frees something: a steady stream of blocks keeps
        // every list in use, and the timer wakes the main thread once per idle count-down.
        if (next > 0)
            platform::SetTimer(gTrimTarget, kTrimTimerId, next);
        else
            platform::KillTimer(gTrimTarget, kTrimTimerId);
    });
    auto *pool = new TSLSmartBufferManager;
    // Called on any thread: it keeps its own copy of the handle, which StopBufferPool clears.
    pool->OnTrimNeeded = [target = gTrimTarget] {
        platform::PostMessage(target, kStartTrim, 0, 0);
    };
    gPool.store(pool, std::memory_order_release);
}

void StopBufferPool() {
    // The timer goes first, then the free blocks.
    if (gTrimTarget)
        platform::DeallocateHWnd(gTrimTarget);
    gTrimTarget = nullptr;
    delete gPool.exchange(nullptr, std::memory_order_acq_rel);
}

void AddBufferPoolStartupStep() {
    platform::AddStartupStep(
        {platform::StartupRank::BufferPool, "buffer pool", StartBufferPool, StopBufferPool});
}

} // namespace audio

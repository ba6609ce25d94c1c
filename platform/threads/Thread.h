#pragma once

// Threads of the class library: named, with a priority, running Execute once.

#include "platform/rtl/Object.h"
#include "platform/threads/ThreadId.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

/// Scheduling priority of a thread; the highest two ask for real-time scheduling where the
/// process may use it and fall back silently to the default otherwise.
enum TThreadPriority { tpIdle, tpLowest, tpLower, tpNormal, tpHigher, tpHighest, tpTimeCritical };

/// A worker thread that runs `Execute` once. Made with Create<T>, it starts in
/// `AfterConstruction`, so every derived constructor has finished first; ended with Free, it is
/// terminated and waited for while still whole. An exception escaping `Execute` ends the thread,
/// never the process.
class TThread : public TObject {
public:
    /// `name` is shown by debuggers and tools, cut to the 15 bytes the system keeps.
    explicit TThread(std::string name);
    /// Terminates and waits as BeforeDestruction does, in case the object is deleted without Free.
    ~TThread() override;

    /// Starts the thread.
    void AfterConstruction() override;
    /// From another thread: asks the thread to terminate and waits for it.
    void BeforeDestruction() override;
    /// Asks `Execute` to end by setting `Terminated`.
    virtual void Terminate();
    /// True once `Terminate` was called.
    bool Terminated() const { return FTerminated.load(); }
    /// Waits until `Execute` has ended; raises Exception when called by the thread itself.
    void WaitFor();
    /// True once `Execute` has ended.
    bool Finished();
    /// When set, the thread frees its object after `Execute` ends; nobody may touch it after.
    void SetFreeOnTerminate(bool value) { FFreeOnTerminate.store(value); }
    /// Whether the thread deletes its object after `Execute`.
    bool FreeOnTerminate() const { return FFreeOnTerminate.load(); }
    /// Changes the scheduling priority; applied at once when running, at start otherwise.
    void SetPriority(TThreadPriority priority);
    /// The requested scheduling priority.
    TThreadPriority Priority();
    /// The running thread's id, 0 before it starts.
    TThreadID ThreadID();
    /// The name given at construction, uncut.
    const std::string &Name() const { return FName; }

    /// Names the calling thread, cut to 15 bytes without splitting a UTF-8 character.
    static void NameCurrentThread(const std::string &name);

protected:
    /// The thread's work; checks `Terminated` to end early.
    virtual void Execute() = 0;

private:
    void Run();
    void StopAndJoin();

    const std::string FName;
    std::atomic<bool> FTerminated{false};
    std::atomic<bool> FFreeOnTerminate{false};
    std::mutex FMutex; // guards the fields below
    std::condition_variable FStateChanged;
    std::thread FThread;
    TThreadPriority FPriority = tpNormal;
    TThreadID FThreadID = 0;
    bool FStarted = false;
    bool FFinished = false;
    bool FJoined = false;
};

} // namespace platform

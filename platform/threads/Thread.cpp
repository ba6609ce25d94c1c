#include "platform/threads/Thread.h"

#include "platform/rtl/Exceptions.h"
#include "platform/threads/ThreadPriority.h"

#include <pthread.h>

namespace platform {
namespace {

// pthread names hold 15 bytes; cutting inside a UTF-8 sequence would leave a broken character.
std::string CutThreadName(const std::string &name) {
    constexpr std::size_t kMaxBytes = 15;
    if (name.size() <= kMaxBytes)
        return name;
    std::size_t end = kMaxBytes;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
        --end;
    return name.substr(0, end);
}

} // namespace

TThread::TThread(std::string name) : FName(std::move(name)) {}

TThread::~TThread() {
    StopAndJoin();
}

void TThread::BeforeDestruction() {
    StopAndJoin();
}

void TThread::StopAndJoin() {
    std::unique_lock lock(FMutex);
    if (!FThread.joinable())
        return;
    if (FThreadID == GetCurrentThreadId()) {
        FThread.detach(); // freeing itself: it cannot wait for itself
        return;
    }
    lock.unlock();
    Terminate();
    WaitFor();
}

void TThread::AfterConstruction() {
    std::unique_lock lock(FMutex);
    if (FStarted)
        return;
    FThread = std::thread([this] { Run(); });
    FStateChanged.wait(lock, [this] { return FThreadID != 0; });
    FStarted = true;
    // The body waits for this, so a thread that frees itself never pulls the object away
    // from under this call.
    FStateChanged.notify_all();
}

void TThread::Run() {
    {
        std::unique_lock lock(FMutex);
        FThreadID = GetCurrentThreadId();
        ApplyThreadPriority(pthread_self(), FThreadID, FPriority);
        FStateChanged.notify_all();
        FStateChanged.wait(lock, [this] { return FStarted; });
    }
    NameCurrentThread(FName);
    try {
        Execute();
    } catch (...) {
        // The thread ends; the process goes on.
    }
    const bool freeSelf = FFreeOnTerminate.load();
    {
        std::lock_guard lock(FMutex);
        FFinished = true;
    }
    FStateChanged.notify_all();
    if (freeSelf)
        Free(this);
}

void TThread::Terminate() {
    FTerminated.store(true);
}

void TThread::WaitFor() {
    std::unique_lock lock(FMutex);
    if (!FThread.joinable() && !FStarted)
        return;
    if (FThreadID == GetCurrentThreadId())
        throw Exception("A thread cannot wait for itself.");
    FStateChanged.wait(lock, [this] { return FFinished; });
    if (!FJoined) {
        FJoined = true;
        FThread.join();
    }
}

bool TThread::Finished() {
    std::lock_guard lock(FMutex);
    return FFinished;
}

void TThread::SetPriority(TThreadPriority priority) {
    std::lock_guard lock(FMutex);
    FPriority = priority;
    if (FThreadID != 0 && !FFinished)
        ApplyThreadPriority(FThread.native_handle(), FThreadID, priority);
}

TThreadPriority TThread::Priority() {
    std::lock_guard lock(FMutex);
    return FPriority;
}

TThreadID TThread::ThreadID() {
    std::lock_guard lock(FMutex);
    return FThreadID;
}

void TThread::NameCurrentThread(const std::string &name) {
    pthread_setname_np(pthread_self(), CutThreadName(name).c_str());
}

} // namespace platform

#pragma once

// The platform's service thread: the multimedia timers and the open wave devices share it. It
// sleeps until the earliest moment one of them has work and then serves every one that is due.

#include "platform/timer/TickSource.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <poll.h>
#include <span>
#include <thread>
#include <vector>

namespace platform {

/// What a client of the service thread waits for next.
struct ServiceWait {
    /// When the client next has work, on its tick source's time.
    std::int64_t deadline = kNoDeadline;
    /// The latest the client may be served for that work: a later moment lets it share a wake-up
    /// that another client needs anyway.
    std::int64_t latest = kNoDeadline;
    /// Descriptors the client owns; one that becomes ready has it served at once.
    std::span<pollfd> descriptors;
};

/// A timer or a device served by the service thread.
class ServiceClient {
public:
    virtual ~ServiceClient() = default;
    /// On the service thread: does the work due at `now` (the descriptors hold what poll
    /// returned) and says in `next` what to wait for.
    virtual void Serve(std::int64_t now, ServiceWait &next) = 0;
    /// On the service thread, when asked through ServiceThread::Replan: says anew what to wait
    /// for without serving; `next` holds the present wait.
    virtual void Replan(ServiceWait &next) { (void)next; }

private:
    friend class ServiceThread;
    ServiceWait wait_;                // what it waits for; the service thread's alone
    std::atomic<bool> woken_{false};  // to be served at the next turn
    std::atomic<bool> replan_{false}; // to plan its wait anew at the next turn
    bool removed_ = false;            // under the service thread's lock
};

/// One thread that serves every client waiting on the same tick source: it runs while it has
/// clients and sleeps in one wait for all of them.
class ServiceThread : public std::enable_shared_from_this<ServiceThread> {
public:
    /// The service thread for clients waiting on `source` (made when there is none).
    static std::shared_ptr<ServiceThread> Of(const std::shared_ptr<TTickSource> &source);

    explicit ServiceThread(std::shared_ptr<TTickSource> source);
    ~ServiceThread();
    ServiceThread(const ServiceThread &) = delete;
    ServiceThread &operator=(const ServiceThread &) = delete;

    /// The time on the tick source the clients wait on.
    std::int64_t Now() const { return source_->Now(); }
    /// Adds a client and has it served at once; throws std::system_error when no thread can be
    /// started for it.
    void Add(const std::shared_ptr<ServiceClient> &client);
    /// Takes a client out: no serve of it starts after this returns (one running may finish).
    void Remove(ServiceClient &client);
    /// Has a client served as soon as the thread is free (new work, a new plan).
    void Wake(ServiceClient &client);
    /// Has a client plan its wait anew whenever the thread next wakes, without waking it: for
    /// news that may change the plan but never makes it due sooner.
    void Replan(ServiceClient &client);
    /// True on this service thread.
    bool OnServiceThread() const;

private:
    void Run();
    /// Serves the clients due at the source's present time; called with the lock held.
    void ServeDue(std::unique_lock<std::mutex> &lock);
    /// Runs `turn` for each client in due_ without the lock and keeps the wait it leaves.
    template <typename Turn> void RunTurns(std::unique_lock<std::mutex> &lock, Turn &&turn);
    /// Gathers every client's descriptors and says when to wake up; called with the lock held.
    std::int64_t PlanWait();
    /// Hands what poll returned back to the clients' descriptors; called with the lock held.
    void ReturnPolled();
    void Interrupt();

    const std::shared_ptr<TTickSource> source_;
    const int wakeFd_; // an eventfd among the descriptors: Wake and Remove cut the wait short
    std::mutex mutex_;
    std::vector<std::shared_ptr<ServiceClient>> clients_;
    std::vector<std::shared_ptr<ServiceClient>> due_; // kept to spare an allocation per wake-up
    std::vector<pollfd> polled_; // the wake descriptor, then the clients' in polledOwners_ order
    std::vector<std::shared_ptr<ServiceClient>> polledOwners_;
    std::atomic<bool> attention_{false};
    bool running_ = false;
    std::atomic<std::thread::id> threadId_{}; // of the running thread; empty when none
};

} // namespace platform

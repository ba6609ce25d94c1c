#include "platform/timer/ServiceThread.h"

#include "platform/threads/ThreadId.h"
#include "platform/threads/ThreadPriority.h"

#include <algorithm>
#include <limits>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace platform {
namespace {

// The service threads alive, by the tick source their clients wait on.
struct ThreadRegistry {
    struct Entry {
        const TTickSource *source;
        std::weak_ptr<ServiceThread> service;
    };
    std::mutex mutex;
    std::vector<Entry> entries;
};

ThreadRegistry &TheThreadRegistry() {
    static auto *registry = new ThreadRegistry; // service threads may outlive static destruction
    return *registry;
}

bool AnyReady(std::span<const pollfd> descriptors) {
    return std::any_of(descriptors.begin(), descriptors.end(),
                       [](const pollfd &descriptor) { return descriptor.revents != 0; });
}

} // namespace

std::shared_ptr<ServiceThread> ServiceThread::Of(const std::shared_ptr<TTickSource> &source) {
    ThreadRegistry &registry = TheThreadRegistry();
    std::lock_guard lock(registry.mutex);
    std::erase_if(registry.entries, [](const auto &entry) { return entry.service.expired(); });
    for (const ThreadRegistry::Entry &entry : registry.entries)
        if (entry.source == source.get())
            if (auto service = entry.service.lock())
                return service;
    auto service = std::make_shared<ServiceThread>(source);
    registry.entries.push_back({source.get(), service});
    return service;
}

ServiceThread::ServiceThread(std::shared_ptr<TTickSource> source)
    : source_(std::move(source)), wakeFd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

ServiceThread::~ServiceThread() {
    if (wakeFd_ >= 0)
        close(wakeFd_);
}

bool ServiceThread::OnServiceThread() const {
    return threadId_.load() == std::this_thread::get_id();
}

void ServiceThread::Interrupt() {
    attention_.store(true);
    const uint64_t one = 1;
    // A full counter already wakes the thread: nothing is lost when the write fails.
    (void)!write(wakeFd_, &one, sizeof one);
    source_->Interrupt();
}

void ServiceThread::Add(const std::shared_ptr<ServiceClient> &client) {
    client->woken_.store(true);
    {
        std::lock_guard lock(mutex_);
        clients_.push_back(client);
        if (!running_) {
            try {
                std::thread([self = shared_from_this()] { self->Run(); }).detach();
            } catch (...) {
                clients_.pop_back();
                throw;
            }
            running_ = true;
        }
    }
    Interrupt();
}

void ServiceThread::Remove(ServiceClient &client) {
    {
        std::lock_guard lock(mutex_);
        client.removed_ = true;
        std::erase_if(clients_, [&](const auto &listed) { return listed.get() == &client; });
    }
    Interrupt(); // its deadline and descriptors leave the wait
}

void ServiceThread::Wake(ServiceClient &client) {
    client.woken_.store(true);
    Interrupt();
}

void ServiceThread::Replan(ServiceClient &client) {
    client.replan_.store(true);
}

void ServiceThread::Run() {
    threadId_.store(std::this_thread::get_id());
    pthread_setname_np(pthread_self(), "PlatformService");
    // Raised but not real-time: it only hands work to ordinary threads, so real-time scheduling
    // would buy them nothing while each of its wake-ups cost more.
    ApplyThreadPriority(pthread_self(), GetCurrentThreadId(), tpHigher);
    prctl(PR_SET_TIMERSLACK, 1); // wake on time even without real-time scheduling
    std::unique_lock lock(mutex_);
    while (!clients_.empty()) {
        // Cleared before the clients are looked at: a later wake cuts the coming wait short.
        attention_.store(false);
        ServeDue(lock);
        if (clients_.empty())
            break;
        const std::int64_t wakeAt = PlanWait();
        lock.unlock();
        source_->WaitUntil(wakeAt, polled_, attention_);
        if (polled_[0].revents & POLLIN) {
            uint64_t wakes = 0;
            (void)!read(wakeFd_, &wakes, sizeof wakes);
        }
        lock.lock();
        ReturnPolled();
    }
    running_ = false;
    threadId_.store(std::thread::id());
}

void ServiceThread::ServeDue(std::unique_lock<std::mutex> &lock) {
    // Plans asked for since the last turn come first: a client may no longer be due.
    for (const std::shared_ptr<ServiceClient> &client : clients_)
        if (client->replan_.exchange(false))
            due_.push_back(client);
    RunTurns(lock, [](ServiceClient &client, ServiceWait &next) { client.Replan(next); });
    const std::int64_t now = source_->Now();
    for (const std::shared_ptr<ServiceClient> &client : clients_)
        if (client->woken_.exchange(false) || client->wait_.deadline <= now ||
            AnyReady(client->wait_.descriptors))
            due_.push_back(client);
    RunTurns(lock, [now](ServiceClient &client, ServiceWait &next) {
        next = ServiceWait();
        client.Serve(now, next);
    });
}

template <typename Turn>
void ServiceThread::RunTurns(std::unique_lock<std::mutex> &lock, Turn &&turn) {
    for (const std::shared_ptr<ServiceClient> &client : due_) {
        if (client->removed_)
            continue;
        ServiceWait next = client->wait_;
        lock.unlock();
        try {
            turn(*client, next);
        } catch (...) {
            // A failing client waits until it is woken again rather than ending the thread.
            next = ServiceWait();
        }
        lock.lock();
        client->wait_ = next;
    }
    due_.clear();
}

std::int64_t ServiceThread::PlanWait() {
    polled_.assign(1, pollfd{wakeFd_, POLLIN, 0});
    polledOwners_.clear();
    std::int64_t limit = kNoDeadline; // no client may be served later
    for (const std::shared_ptr<ServiceClient> &client : clients_) {
        const ServiceWait &wait = client->wait_;
        limit = std::min(limit, std::max(wait.deadline, wait.latest));
        if (wait.descriptors.empty())
            continue;
        polled_.insert(polled_.end(), wait.descriptors.begin(), wait.descriptors.end());
        polledOwners_.push_back(client);
    }
    // The last deadline within the limit: every client due by then is served in one wake-up,
    // and none is kept waiting when no other wakes up within its slack.
    std::int64_t wakeAt = std::numeric_limits<std::int64_t>::min();
    for (const std::shared_ptr<ServiceClient> &client : clients_)
        if (client->wait_.deadline <= limit)
            wakeAt = std::max(wakeAt, client->wait_.deadline);
    return wakeAt; // the client that set the limit is among them
}

void ServiceThread::ReturnPolled() {
    auto polled = polled_.begin() + 1;
    for (const std::shared_ptr<ServiceClient> &client : polledOwners_) {
        std::span<pollfd> descriptors = client->wait_.descriptors;
        for (pollfd &descriptor : descriptors)
            descriptor.revents = (polled++)->revents;
    }
    polledOwners_.clear();
}

} // namespace platform

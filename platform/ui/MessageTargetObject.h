#pragma once

// The event-loop object behind one hidden message target.

#include "platform/ui/Messages.h"

#include <QObject>
#include <atomic>
#include <unordered_map>

namespace platform {

/// The event-loop object behind one hidden message target; lives on the main thread.
class MessageTargetObject final : public QObject {
public:
    explicit MessageTargetObject(TWndMethod handler);

    /// Runs the handler on `message`; exceptions reach the caller. The object may be gone after.
    void Deliver(TMessage &message);
    /// Starts or restarts window timer `id`.
    void StartTimer(UINT_PTR id, UINT elapse);
    /// Stops window timer `id`; false when it is not running.
    bool StopTimer(UINT_PTR id);
    /// Number of window timers of this target that run.
    std::size_t TimerCount() const { return FTimers.size(); }
    /// Drops every later message; deletes the object now, or after its running handler returns
    /// (from another thread: on the main thread).
    void Retire();

    /// Queues `message` for the handler; callable from any thread.
    void Post(const TMessage &message);

protected:
    bool event(QEvent *event) override;

private:
    void DeliverFromLoop(TMessage message);
    void FinishDelivery();
    void RetireOnThisThread();
    void PostEvent(QEvent *event);

    const TWndMethod FHandler;
    std::unordered_map<UINT_PTR, int> FTimers; // window timer id -> event-loop timer id
    std::atomic<bool> FRetired{false};
    int FDispatchDepth = 0;
};

} // namespace platform

#include "platform/ui/MessageTargetObject.h"

#include "platform/ui/Application.h"
#include "platform/ui/ThreadSanitizerHandOff.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <QTimerEvent>
#include <algorithm>

namespace platform {
namespace {

QEvent::Type PostedMessageType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

// Asks a target retired off the main thread to delete itself there.
QEvent::Type RetireType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

// Carries one posted message through the event queue.
class PostedMessageEvent final : public QEvent {
public:
    explicit PostedMessageEvent(const TMessage &message)
        : QEvent(PostedMessageType()), FMessage(message) {}
    const TMessage FMessage;
};

} // namespace

MessageTargetObject::MessageTargetObject(TWndMethod handler) : FHandler(std::move(handler)) {
    // Every target is served by the main loop, whichever thread made it.
    QThread *mainThread = QCoreApplication::instance()->thread();
    if (thread() != mainThread)
        moveToThread(mainThread);
}

void MessageTargetObject::Post(const TMessage &message) {
    PostEvent(new PostedMessageEvent(message));
}

void MessageTargetObject::PostEvent(QEvent *event) {
    MarkHandOff(this);
    QCoreApplication::postEvent(this, event);
}

void MessageTargetObject::Deliver(TMessage &message) {
    ++FDispatchDepth;
    try {
        FHandler(message);
    } catch (...) {
        FinishDelivery();
        throw;
    }
    FinishDelivery();
}

void MessageTargetObject::FinishDelivery() {
    if (--FDispatchDepth == 0 && FRetired.load())
        delete this; // retired by its own handler; Qt tolerates deletion during delivery
}

void MessageTargetObject::DeliverFromLoop(TMessage message) {
    if (!FRetired.load())
        RunHandler([&] { Deliver(message); });
}

bool MessageTargetObject::event(QEvent *event) {
    MarkArrival(this);
    if (event->type() == PostedMessageType()) {
        DeliverFromLoop(static_cast<PostedMessageEvent *>(event)->FMessage);
        return true;
    }
    if (event->type() == QEvent::Timer) {
        const int loopTimer = static_cast<QTimerEvent *>(event)->timerId();
        const auto found = std::find_if(FTimers.begin(), FTimers.end(), [&](const auto &entry) {
            return entry.second == loopTimer;
        });
        if (found != FTimers.end())
            DeliverFromLoop(TMessage{WM_TIMER, found->first, 0, 0});
        return true;
    }
    if (event->type() == RetireType()) {
        RetireOnThisThread();
        return true;
    }
    return QObject::event(event);
}

void MessageTargetObject::StartTimer(UINT_PTR id, UINT elapse) {
    // The platform's floor: controls tuned for it ask for 1 ms and get 10 ms.
    constexpr UINT kMinimumPeriod = 10;
    constexpr UINT kMaximumPeriod = 0x7FFFFFFF;
    StopTimer(id);
    const UINT period = std::clamp(elapse, kMinimumPeriod, kMaximumPeriod);
    FTimers[id] = startTimer(static_cast<int>(period), Qt::PreciseTimer);
}

bool MessageTargetObject::StopTimer(UINT_PTR id) {
    const auto found = FTimers.find(id);
    if (found == FTimers.end())
        return false;
    killTimer(found->second);
    FTimers.erase(found);
    return true;
}

void MessageTargetObject::Retire() {
    FRetired.store(true);
    if (thread() == QThread::currentThread())
        RetireOnThisThread();
    else
        PostEvent(new QEvent(RetireType()));
}

void MessageTargetObject::RetireOnThisThread() {
    for (const auto &entry : FTimers)
        killTimer(entry.second);
    FTimers.clear();
    if (FDispatchDepth == 0)
        delete this;
}

} // namespace platform

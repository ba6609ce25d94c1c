#include "audio/signal/SignalSourcePin.h"

#include "audio/signal/SignalOperations.h"
#include "framework/stdtypes/ClockPins.h"

#include <algorithm>
#include <mutex>

namespace audio {

using framework::IOWStream;
using framework::LockSection;
using framework::OperationRef;
using framework::TOWBasicPin;
using framework::TOWNotifyResult;
using framework::TOWNotifyState;

namespace {

/// The exceptions raised by receivers during one delivery of one pin on this thread; scopes
/// nest with re-entrant deliveries.
struct DeliveryErrors {
    const TSLOWSourcePin *pin;
    std::exception_ptr first;
    DeliveryErrors *outer;
};
thread_local DeliveryErrors *tDeliveryErrors = nullptr;

class DeliveryErrorScope {
public:
    explicit DeliveryErrorScope(const TSLOWSourcePin *pin)
        : errors_{pin, nullptr, tDeliveryErrors} {
        tDeliveryErrors = &errors_;
    }
    ~DeliveryErrorScope() { tDeliveryErrors = errors_.outer; }
    void RethrowFirst() const {
        if (errors_.first)
            std::rethrow_exception(errors_.first);
    }

private:
    DeliveryErrors errors_;
};

// Set while the registry of pins is held to tell every pin that one went: the pin going away
// gets no stop then (it unlinked itself while it was whole, and the registry must not call out).
thread_local bool tUnlinkingDestroyedPin = false;

} // namespace

TSLOWSourcePin::TSLOWSourcePin(platform::TComponent *AOwner, framework::IOWLockRef AOwnerLock,
                               framework::IOWLockRef AInputOwnerLock,
                               TSLOperationEvent AOperationEvent, int AMaxConnections,
                               platform::TNotifyEvent AOnConnect)
    : TOWSourcePin(AOwner, AMaxConnections, std::move(AOwnerLock), std::move(AInputOwnerLock)),
      FOnConnect(AOnConnect), FOperationEvent(AOperationEvent) {
    AddPinStreamType(framework::kClockStreamID,
                     framework::TOWSubmit(this, &TSLOWSourcePin::NotificationClock));
    AddPinStreamType(kSLUniversalStreamID,
                     framework::TOWSubmit(this, &TSLOWSourcePin::NotificationUniversal));
}

TOWNotifyResult TSLOWSourcePin::SubmitBuffer(const Ref<ISLData> &Buffer) {
    try {
        return Notify(platform::MakeRef<TOWSuppliedBufferOperation>(Buffer));
    } catch (...) {
        return 0; // the thread that sends blocks goes on whatever a receiver did
    }
}

void TSLOWSourcePin::Stop() {
    Notify(platform::MakeRef<framework::TOWStopOperation>());
}

void TSLOWSourcePin::EndStop() {
    Notify(platform::MakeRef<framework::TOWEndStopOperation>());
}

void TSLOWSourcePin::FileEndNoStop() {
    Notify(platform::MakeRef<framework::TOWFileEndNoStopOperation>());
}

TOWNotifyResult TSLOWSourcePin::Notify(const OperationRef &Operation) {
    DeliveryErrorScope errors(this);
    const TOWNotifyResult result = TOWSourcePin::Notify(Operation);
    {
        std::lock_guard guard(FLPDataSection);
        RememberOperation(Operation);
    }
    errors.RethrowFirst();
    return result;
}

void TSLOWSourcePin::RememberOperation(const OperationRef &Operation) {
    if (framework::OperationAs<framework::TOWStartOperation>(Operation))
        FStartOperation = Operation;
    else if (framework::OperationAs<framework::TOWStopOperation>(Operation))
        FStartOperation = nullptr;
}

TOWNotifyResult TSLOWSourcePin::DispatchData(const platform::TGUID *DataTypeID,
                                             const OperationRef &Operation, TOWNotifyState State) {
    return FOperationEvent ? FOperationEvent(this, DataTypeID, Operation, State) : 0;
}

OperationRef TSLOWSourcePin::HeldStartOperation() {
    std::lock_guard guard(FLPDataSection);
    return FStartOperation;
}

void TSLOWSourcePin::AddLink(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin) {
    TOWSourcePin::AddLink(OtherPin, NotifyAfterPin);
    IOWStream *handler = nullptr;
    {
        LockSection hold = ReadLock();
        for (const framework::TOWPinEntry &entry : FSinkPins)
            if (entry.RealPin == OtherPin)
                handler = entry.ConnectionPin;
    }
    OperationRef start;
    platform::TNotifyEvent onConnect;
    {
        std::lock_guard guard(FLPDataSection);
        start = FStartOperation;
        onConnect = FOnConnect;
        if (start)
            FAwaitingStart.push_back({handler, start.get()});
    }
    if (start) {
        SendToSinkOnly(OtherPin, start);
        std::lock_guard guard(FLPDataSection);
        const auto it =
            std::find_if(FAwaitingStart.begin(), FAwaitingStart.end(),
                         [handler](const AwaitedStart &a) { return a.Handler == handler; });
        if (it != FAwaitingStart.end())
            FAwaitingStart.erase(it);
    }
    if (onConnect)
        onConnect(this);
}

void TSLOWSourcePin::RemoveLink(TOWBasicPin *OtherPin, bool KeepPlaceholder) {
    // A converter's output leaves the stop to the source upstream, which sends it through.
    const bool converterOutput = dynamic_cast<framework::TOWFormatConverter *>(PinOwner());
    LockSection destroying;
    if (!tUnlinkingDestroyedPin && !converterOutput && IsConnectedTo(OtherPin)) {
        // Deliveries under way end first, and none starts before the link is gone: the stop
        // is the last thing the sink gets.
        destroying = FDestroyLock->DestroyLock();
        SendToSinkOnly(OtherPin, platform::MakeRef<framework::TOWStopOperation>());
    }
    TOWSourcePin::RemoveLink(OtherPin, KeepPlaceholder);
}

void TSLOWSourcePin::PinDestroyed(TOWBasicPin *APin) {
    struct Flag {
        bool saved = tUnlinkingDestroyedPin;
        Flag() { tUnlinkingDestroyedPin = true; }
        ~Flag() { tUnlinkingDestroyedPin = saved; }
    } unlinking;
    TOWSourcePin::PinDestroyed(APin);
}

void TSLOWSourcePin::SendToSinkOnly(TOWBasicPin *Sink, const OperationRef &Operation) {
    DeliveryErrorScope errors(this);
    try {
        LockSection unlocked = UnlockAll();
        SendToSinks(Sink, Operation);
    } catch (...) {
        // The link change goes on: a receiver's failure must not leave it half made.
    }
}

bool TSLOWSourcePin::AdmitDelivery(IOWStream *Handler, const OperationRef &Operation) {
    std::lock_guard guard(FLPDataSection);
    for (auto it = FAwaitingStart.begin(); it != FAwaitingStart.end(); ++it) {
        if (it->Handler != Handler)
            continue;
        if (it->Start && it->Start == Operation.get())
            return true; // the replay; the link stays closed to others until it returned
        if (framework::OperationAs<framework::TOWStopOperation>(Operation)) {
            it->Start = nullptr; // stopped before the replay: the replay is void
            return true;
        }
        return false;
    }
    return true;
}

bool TSLOWSourcePin::KeepDeliveryError(std::exception_ptr Error) {
    for (DeliveryErrors *errors = tDeliveryErrors; errors; errors = errors->outer)
        if (errors->pin == this) {
            if (!errors->first)
                errors->first = Error;
            return true;
        }
    return false;
}

TOWNotifyResult TSLOWSourcePin::NotificationClock(IOWStream *Handler,
                                                  const platform::TGUID *DataTypeID,
                                                  const OperationRef &Operation,
                                                  TOWNotifyState State) {
    return DeliverToLink(Handler, Operation, [&] {
        return framework::DeliverClock(Handler, DataTypeID, Operation, State);
    });
}

TOWNotifyResult TSLOWSourcePin::NotificationOther(IOWStream *, const platform::TGUID *,
                                                  const OperationRef &, TOWNotifyState) {
    return 0;
}

TOWNotifyResult TSLOWSourcePin::NotificationUniversal(IOWStream *Handler,
                                                      const platform::TGUID *DataTypeID,
                                                      const OperationRef &Operation,
                                                      TOWNotifyState State) {
    if (State & framework::nsNewLink)
        return 0;
    return DeliverToLink(Handler, Operation, [&] {
        // Every signal stream is a data stream: both take the operation as it is.
        if (auto *data = framework::StreamAs<framework::IOWDataStream>(Handler))
            return data->DispatchData(DataTypeID, Operation, State);
        return NotificationOther(Handler, DataTypeID, Operation, State);
    });
}

TOWNotifyResult TSLOWSourcePin::NotificationBuffer(IOWStream *Handler,
                                                   const platform::TGUID *DataTypeID,
                                                   const OperationRef &Operation,
                                                   TOWNotifyState State) {
    return DeliverToLink(Handler, Operation, [&] {
        return DefaultNotifyDispatcher(Handler, DataTypeID, Operation, State);
    });
}

} // namespace audio

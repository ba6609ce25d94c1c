#pragma once

// The signal source pin: sends buffers and stops to its sinks.

#include "audio/buffers/DataInterfaces.h"
#include "audio/signal/SignalOperationEvent.h"
#include "audio/signal/SignalStreams.h"
#include "framework/pins/stream/SourcePin.h"

#include <exception>
#include <vector>

namespace audio {

/// The output pin that moves whole buffers: it holds the stream's last start for sinks linked
/// while the stream runs, and sends a stop to a sink whose link goes.
class TSLOWSourcePin : public framework::TOWSourcePin, public virtual IOWSLGenericStream {
public:
    /// A buffer source pin of AOwner with at most AMaxConnections links (0 or less: no
    /// limit); AOperationEvent receives the operations coming upstream, AOnConnect each new
    /// link.
    TSLOWSourcePin(platform::TComponent *AOwner, framework::IOWLockRef AOwnerLock,
                   framework::IOWLockRef AInputOwnerLock, TSLOperationEvent AOperationEvent,
                   int AMaxConnections = 0, platform::TNotifyEvent AOnConnect = nullptr);

    /// Sends Buffer to every link; no receiver's exception gets past it.
    framework::TOWNotifyResult SubmitBuffer(const Ref<ISLData> &Buffer);
    /// Sends a new stop operation.
    void Stop();
    /// Sends a new end-of-data-then-stop operation.
    void EndStop();
    /// Sends a new end-of-file-but-go-on operation.
    void FileEndNoStop();
    /// Delivers to every link, then holds a start (or forgets it on a stop). Every link is
    /// served even when a receiver raises; the first exception is raised afterwards.
    framework::TOWNotifyResult Notify(const framework::OperationRef &Operation) override;
    /// Notify without its result.
    void BCBNotify(const framework::OperationRef &Operation) { Notify(Operation); }
    /// An operation coming upstream from a linked sink: handed to the operation event.
    framework::TOWNotifyResult DispatchData(const platform::TGUID *DataTypeID,
                                            const framework::OperationRef &Operation,
                                            framework::TOWNotifyState State) override;
    /// The start operation held for new links, or null.
    framework::OperationRef HeldStartOperation();

    /// Records the link, then replays the held start to the new sink alone, then raises
    /// OnConnect: once per new link, whichever side made it.
    void AddLink(framework::TOWBasicPin *OtherPin, framework::TOWBasicPin *NotifyAfterPin) override;
    /// Sends a stop to that sink alone, then removes the link.
    void RemoveLink(framework::TOWBasicPin *OtherPin, bool KeepPlaceholder) override;
    void PinDestroyed(framework::TOWBasicPin *APin) override;

protected:
    /// Send function of "Clock": a buffer counts as a tick.
    virtual framework::TOWNotifyResult NotificationClock(framework::IOWStream *Handler,
                                                         const platform::TGUID *DataTypeID,
                                                         const framework::OperationRef &Operation,
                                                         framework::TOWNotifyState State);
    /// Called for a peer that takes neither signal buffers nor values; the empty set.
    virtual framework::TOWNotifyResult NotificationOther(framework::IOWStream *Handler,
                                                         const platform::TGUID *DataTypeID,
                                                         const framework::OperationRef &Operation,
                                                         framework::TOWNotifyState State);
    /// Send function of the buffer types: the operation unchanged to the peer's signal (or
    /// value) interface; new-link announcements are not passed on.
    virtual framework::TOWNotifyResult
    NotificationUniversal(framework::IOWStream *Handler, const platform::TGUID *DataTypeID,
                          const framework::OperationRef &Operation,
                          framework::TOWNotifyState State);
    /// Send function through the stream type's registered send function.
    framework::TOWNotifyResult NotificationBuffer(framework::IOWStream *Handler,
                                                  const platform::TGUID *DataTypeID,
                                                  const framework::OperationRef &Operation,
                                                  framework::TOWNotifyState State);
    /// Holds what new links must be told: a start (a stop forgets it). Runs inside
    /// FLPDataSection after every delivery.
    virtual void RememberOperation(const framework::OperationRef &Operation);
    /// Sends Operation to the link of Sink alone. Used while links change, which must
    /// complete: a receiver's exception is dropped.
    void SendToSinkOnly(framework::TOWBasicPin *Sink, const framework::OperationRef &Operation);

    /// Runs one link's delivery. A new link takes nothing before its replayed start; a
    /// receiver's exception is kept for the end of the pin's Notify, so the other links
    /// are served.
    template <class Deliver>
    framework::TOWNotifyResult DeliverToLink(framework::IOWStream *Handler,
                                             const framework::OperationRef &Operation,
                                             Deliver deliver) {
        if (!AdmitDelivery(Handler, Operation))
            return 0;
        try {
            return deliver();
        } catch (...) {
            if (!KeepDeliveryError(std::current_exception()))
                throw;
            return 0;
        }
    }

    framework::TOWCriticalSection FLPDataSection;
    framework::OperationRef FStartOperation;
    platform::TNotifyEvent FOnConnect;
    TSLOperationEvent FOperationEvent;

private:
    /// A new link whose replayed start has not passed yet (Start null: a stop came first).
    struct AwaitedStart {
        framework::IOWStream *Handler;
        framework::IOWNotifyOperation *Start;
    };
    bool AdmitDelivery(framework::IOWStream *Handler, const framework::OperationRef &Operation);
    bool KeepDeliveryError(std::exception_ptr Error);
    std::vector<AwaitedStart> FAwaitingStart;
};

} // namespace audio

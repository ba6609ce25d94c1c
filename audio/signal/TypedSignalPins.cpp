#include "audio/signal/TypedSignalPins.h"

#include "audio/buffers/RealBuffer.h"
#include "audio/signal/SignalOperations.h"

namespace audio {

using framework::IOWStream;
using framework::OperationRef;
using framework::TOWNotifyResult;
using framework::TOWNotifyState;

TSLOWRealSourcePin::TSLOWRealSourcePin(platform::TComponent *AOwner,
                                       framework::IOWLockRef AOwnerLock,
                                       framework::IOWLockRef AInputOwnerLock,
                                       TSLOperationEvent AOperationEvent, bool AUseFloat)
    : TSLOWSourcePin(AOwner, std::move(AOwnerLock), std::move(AInputOwnerLock), AOperationEvent) {
    if (AUseFloat)
        AddPinStreamType(framework::kFloatStreamID,
                         framework::TOWSubmit(this, &TSLOWRealSourcePin::NotificationSingle));
    AddPinStreamType(kSLRealStreamID,
                     framework::TOWSubmit(this, &TSLOWRealSourcePin::NotificationUniversal));
}

TOWNotifyResult TSLOWRealSourcePin::NotificationSingle(IOWStream *Handler,
                                                       const platform::TGUID *DataTypeID,
                                                       const OperationRef &Operation,
                                                       TOWNotifyState State) {
    const auto *supplied = framework::OperationAs<TOWSuppliedBufferOperation>(Operation);
    if ((State & framework::nsNewLink) || !supplied)
        return 0;
    return DeliverToLink(Handler, Operation, [&]() -> TOWNotifyResult {
        auto *real = dynamic_cast<TSLRealBuffer *>(supplied->Buffer.get());
        if (!real)
            RaiseIntfCastError();
        const std::uint32_t size = real->GetSize();
        if (size == 0)
            return 0;
        const double last = real->GetItem(std::int32_t(size - 1));
        if (auto *peer = framework::StreamAs<framework::IOWRealStream>(Handler))
            peer->DispatchData(DataTypeID,
                               platform::MakeRef<framework::TOWSuppliedRealOperation>(last), State);
        else if (auto *single = framework::StreamAs<framework::IOWFloatStream>(Handler))
            single->DispatchData(
                DataTypeID,
                platform::MakeRef<framework::TOWSuppliedSingleOperation>(static_cast<float>(last)),
                State);
        return 0;
    });
}

TSLOWStringSourcePin::TSLOWStringSourcePin(platform::TComponent *AOwner,
                                           framework::IOWLockRef AOwnerLock,
                                           framework::IOWLockRef AInputOwnerLock,
                                           TSLOperationEvent AOperationEvent)
    : TSLOWSourcePin(AOwner, std::move(AOwnerLock), std::move(AInputOwnerLock), AOperationEvent) {
    AddPinStreamType(framework::kStringStreamID,
                     framework::TOWSubmit(this, &TSLOWStringSourcePin::NotificationString));
    AddPinStreamType(kSLStringStreamID,
                     framework::TOWSubmit(this, &TSLOWStringSourcePin::NotificationUniversal));
}

TOWNotifyResult TSLOWStringSourcePin::NotificationString(IOWStream *Handler,
                                                         const platform::TGUID *DataTypeID,
                                                         const OperationRef &Operation,
                                                         TOWNotifyState State) {
    if ((State & framework::nsNewLink) ||
        !framework::OperationAs<framework::TOWSuppliedOperation>(Operation) ||
        !framework::ImplementsStreamInterface(Handler, framework::kStringStreamID))
        return 0;
    return DeliverToLink(Handler, Operation, [&]() -> TOWNotifyResult {
        if (auto *peer = framework::StreamAs<framework::IOWBasicStream>(Handler))
            peer->DispatchData(DataTypeID, Operation, State);
        return 0;
    });
}

} // namespace audio

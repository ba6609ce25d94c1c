#pragma once

// Signal pins bound to one stream kind each.

#include "audio/signal/SignalSinkPin.h"
#include "audio/signal/SignalSourcePin.h"

namespace audio {

/// A buffer source pin that also sends the stream type ID, whose interface Stream it
/// implements.
template <class Stream, const platform::TGUID &ID>
class TSLOWTypedSourcePin : public TSLOWSourcePin, public virtual Stream {
public:
    explicit TSLOWTypedSourcePin(platform::TComponent *AOwner,
                                 framework::IOWLockRef AOwnerLock = nullptr,
                                 framework::IOWLockRef AInputOwnerLock = nullptr,
                                 TSLOperationEvent AOperationEvent = nullptr)
        : TSLOWSourcePin(AOwner, std::move(AOwnerLock), std::move(AInputOwnerLock),
                         AOperationEvent) {
        AddPinStreamType(ID,
                         framework::TOWSubmit(this, &TSLOWTypedSourcePin::NotificationUniversal));
    }
};

/// A buffer sink pin that also takes the stream type ID, whose interface Stream it implements.
template <class Stream, const platform::TGUID &ID>
class TSLOWTypedSinkPin : public TSLOWSinkPin, public virtual Stream {
public:
    explicit TSLOWTypedSinkPin(platform::TComponent *AOwner,
                               framework::IOWLockRef AOwnerLock = nullptr,
                               TSLOperationEvent AOperationEvent = nullptr)
        : TSLOWSinkPin(AOwner, std::move(AOwnerLock), AOperationEvent) {
        AddPinStreamType(ID, framework::TOWSubmit(this, &TSLOWTypedSinkPin::NotificationUniversal));
    }
};

/// Sends byte buffers.
class TSLOWBinarySourcePin : public TSLOWTypedSourcePin<IOWSLBinaryStream, kSLBinaryStreamID> {
    using TSLOWTypedSourcePin::TSLOWTypedSourcePin;
};
/// Sends integer buffers.
class TSLOWIntegerSourcePin : public TSLOWTypedSourcePin<IOWSLIntegerStream, kSLIntegerStreamID> {
    using TSLOWTypedSourcePin::TSLOWTypedSourcePin;
};
/// Sends real-matrix buffers.
class TSLOWRealMatrixSourcePin
    : public TSLOWTypedSourcePin<IOWSLRealMatrixStream, kSLRealMatrixStreamID> {
    using TSLOWTypedSourcePin::TSLOWTypedSourcePin;
};
/// Takes integer buffers.
class TSLOWIntegerSinkPin : public TSLOWTypedSinkPin<IOWSLIntegerStream, kSLIntegerStreamID> {
    using TSLOWTypedSinkPin::TSLOWTypedSinkPin;
};
/// Takes real buffers.
class TSLOWRealSinkPin : public TSLOWTypedSinkPin<IOWSLRealStream, kSLRealStreamID> {
    using TSLOWTypedSinkPin::TSLOWTypedSinkPin;
};
/// Takes complex buffers.
class TSLOWComplexSinkPin : public TSLOWTypedSinkPin<IOWSLComplexStream, kSLComplexStreamID> {
    using TSLOWTypedSinkPin::TSLOWTypedSinkPin;
};

/// Sends real buffers; made with AUseFloat it also feeds value sinks ("Float" and "Real")
/// with the newest sample of every buffer.
class TSLOWRealSourcePin : public TSLOWSourcePin, public virtual IOWSLRealStream {
public:
    explicit TSLOWRealSourcePin(platform::TComponent *AOwner,
                                framework::IOWLockRef AOwnerLock = nullptr,
                                framework::IOWLockRef AInputOwnerLock = nullptr,
                                TSLOperationEvent AOperationEvent = nullptr,
                                bool AUseFloat = false);

protected:
    /// Send function of "Float": the last element of each real buffer as a value; an empty
    /// buffer sends nothing.
    virtual framework::TOWNotifyResult NotificationSingle(framework::IOWStream *Handler,
                                                          const platform::TGUID *DataTypeID,
                                                          const framework::OperationRef &Operation,
                                                          framework::TOWNotifyState State);
};

/// Sends strings, to string buffer sinks and to plain string sinks.
class TSLOWStringSourcePin : public TSLOWSourcePin, public virtual IOWSLStringStream {
public:
    explicit TSLOWStringSourcePin(platform::TComponent *AOwner,
                                  framework::IOWLockRef AOwnerLock = nullptr,
                                  framework::IOWLockRef AInputOwnerLock = nullptr,
                                  TSLOperationEvent AOperationEvent = nullptr);

protected:
    /// Send function of the plain string type: supplied values unchanged.
    virtual framework::TOWNotifyResult NotificationString(framework::IOWStream *Handler,
                                                          const platform::TGUID *DataTypeID,
                                                          const framework::OperationRef &Operation,
                                                          framework::TOWNotifyState State);
};

} // namespace audio

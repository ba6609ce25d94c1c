#pragma once

// Input pins of single values: Boolean, integer, 64-bit integer and float.

#include "framework/operations/StandardOperations.h"
#include "framework/pins/stream/SinkPin.h"
#include "framework/stdtypes/PinEvents.h"
#include "framework/streams/StreamInterfaces.h"

namespace framework {

/// An input of values of type V: stores each value operation Op it takes and reports it.
template <class V, class Op, class Stream>
class TOWValueSinkPin : public TOWSinkPin, public Stream {
public:
    /// The value-changed event.
    using ChangeEvent = TOWValueChangeEvent<V>;

    explicit TOWValueSinkPin(platform::TComponent *AOwner, ChangeEvent AOnDataChange = nullptr,
                             platform::TObject *ACustomData = nullptr,
                             IOWLockRef AOwnerLock = nullptr)
        : TOWSinkPin(AOwner, std::move(AOwnerLock)), FOnDataChange(AOnDataChange) {
        CustomData = ACustomData;
    }

    TOWNotifyResult DispatchData(const platform::TGUID *, const OperationRef &Operation,
                                 TOWNotifyState) override {
        if (const Op *supplied = OperationAs<Op>(Operation))
            Take(supplied->Value);
        return 0;
    }

    /// The last value received.
    V Value() const { return FValue; }

protected:
    void Take(V AValue) {
        FValue = AValue;
        if (FOnDataChange)
            FOnDataChange(this, FValue);
    }

private:
    ChangeEvent FOnDataChange;
    V FValue{};
};

/// Takes Boolean values.
class TOWBoolSinkPin : public TOWValueSinkPin<bool, TOWSuppliedBoolOperation, IOWBoolStream> {
    using TOWValueSinkPin::TOWValueSinkPin;
};
/// Takes 32-bit integers (with or without range).
class TOWIntegerSinkPin
    : public TOWValueSinkPin<int32_t, TOWSuppliedIntegerOperation, IOWIntegerStream> {
    using TOWValueSinkPin::TOWValueSinkPin;
};
/// Takes 64-bit integers (with or without range).
class TOWInt64SinkPin : public TOWValueSinkPin<int64_t, TOWSuppliedInt64Operation, IOWInt64Stream> {
    using TOWValueSinkPin::TOWValueSinkPin;
};
/// Takes 32-bit floats.
class TOWFloatSinkPin : public TOWValueSinkPin<float, TOWSuppliedSingleOperation, IOWFloatStream> {
    using TOWValueSinkPin::TOWValueSinkPin;
};
/// Takes dates and times.
class TOWDateTimeSinkPin
    : public TOWValueSinkPin<double, TOWSuppliedDateTimeOperation, IOWDateTimeStream> {
    using TOWValueSinkPin::TOWValueSinkPin;
};

/// Takes 64-bit floats, and 32-bit floats widened.
class TOWRealSinkPin : public TOWValueSinkPin<double, TOWSuppliedRealOperation, IOWRealStream>,
                       public IOWFloatStream {
public:
    using TOWValueSinkPin::TOWValueSinkPin;
    TOWNotifyResult DispatchData(const platform::TGUID *, const OperationRef &Operation,
                                 TOWNotifyState) override;
};

} // namespace framework

#pragma once

// Pins of ranged values: integers and reals with a minimum and maximum.

#include "framework/operations/StandardOperations.h"
#include "framework/pins/stream/SinkPin.h"
#include "framework/stdtypes/ClockPins.h"
#include "framework/stdtypes/ValueSourcePins.h"
#include "framework/streams/StreamInterfaces.h"

namespace framework {

/// Takes ranged 32-bit integers.
class IOWIntRangedStream : public virtual IOWDataStream {};
/// Takes ranged 64-bit integers.
class IOWInt64RangedStream : public virtual IOWDataStream {};
/// Takes ranged 64-bit floats.
class IOWRealRangedStream : public virtual IOWDataStream {};

/// An output of 64-bit floats with their range: real and float peers get the value as a real
/// output sends it, ranged peers the value with its range.
class TOWRealRangedSourcePin : public TOWClockSourcePin {
public:
    explicit TOWRealRangedSourcePin(platform::TComponent *AOwner,
                                    TOWPinNotificationEvent APinNotificationEvent = nullptr,
                                    IOWLockRef AOwnerLock = nullptr,
                                    IOWLockRef AInputOwnerLock = nullptr);
    double Value() const { return FValue; }
    double Min() const { return FMin; }
    double Max() const { return FMax; }
    /// Stores a different value and sends it with the current range; NaN does nothing.
    void SetValue(double AValue);
    /// Store a different bound and send the range alone; NaN does nothing.
    void SetMin(double AMin);
    void SetMax(double AMax);
    /// Stores and sends value and range.
    void SubmitValueRange(double AValue, double AMin, double AMax);
    /// Stores and sends the range alone.
    void SubmitRange(double AMin, double AMax);

private:
    TOWNotifyResult NotificationRanged(IOWStream *Handler, const platform::TGUID *DataTypeID,
                                       const OperationRef &Operation, TOWNotifyState State);
    TOWPinNotificationEvent FPinNotificationEvent;
    double FMin = 0.0, FMax = 0.0, FValue = 0.0;
};

/// An input of integers with their range: value-range, range-only and plain value operations.
template <class V, class ValueOp, class ValueRangeOp, class RangeOp, class Ranged, class Plain>
class TOWRangedSinkPin : public TOWSinkPin, public Ranged, public Plain {
public:
    /// (Sender, value, min, max, whether the range came with the value).
    using ChangeEvent = TOWValueRangeChangeEvent<V>;
    /// (Sender, min, max).
    using RangeEvent = TOWRangeChangeEvent<V>;

    explicit TOWRangedSinkPin(platform::TComponent *AOwner, ChangeEvent AOnDataChange = nullptr,
                              RangeEvent AOnRangeChange = nullptr,
                              platform::TObject *ACustomData = nullptr,
                              IOWLockRef AOwnerLock = nullptr)
        : TOWSinkPin(AOwner, std::move(AOwnerLock)), FOnDataChange(AOnDataChange),
          FOnRangeChange(AOnRangeChange) {
        CustomData = ACustomData;
    }

    TOWNotifyResult DispatchData(const platform::TGUID *, const OperationRef &Operation,
                                 TOWNotifyState) override {
        if (const auto *full = OperationAs<ValueRangeOp>(Operation)) {
            FMin = full->Min;
            FMax = full->Max;
            FValue = full->Value;
            if (FOnDataChange)
                FOnDataChange(this, FValue, FMin, FMax, true);
        } else if (const auto *range = OperationAs<RangeOp>(Operation)) {
            FMin = range->Min;
            FMax = range->Max;
            if (FOnRangeChange)
                FOnRangeChange(this, FMin, FMax);
        } else if (const auto *value = OperationAs<ValueOp>(Operation)) {
            FValue = value->Value;
            if (FOnDataChange)
                FOnDataChange(this, FValue, FMin, FMax, false);
        }
        return 0;
    }

    V Value() const { return FValue; }
    V Min() const { return FMin; }
    V Max() const { return FMax; }

private:
    ChangeEvent FOnDataChange;
    RangeEvent FOnRangeChange;
    V FMin{}, FMax{}, FValue{};
};

/// Takes 32-bit integers with or without their range.
class TOWIntAndRangedSinkPin
    : public TOWRangedSinkPin<int32_t, TOWSuppliedIntegerOperation,
                              TOWSuppliedIntValueRangeOperation, TOWSuppliedIntRangeOperation,
                              IOWIntRangedStream, IOWIntegerStream> {
    using TOWRangedSinkPin::TOWRangedSinkPin;
};
/// Takes 64-bit integers with or without their range.
class TOWInt64AndRangedSinkPin
    : public TOWRangedSinkPin<int64_t, TOWSuppliedInt64Operation,
                              TOWSuppliedInt64ValueRangeOperation, TOWSuppliedInt64RangeOperation,
                              IOWInt64RangedStream, IOWInt64Stream> {
    using TOWRangedSinkPin::TOWRangedSinkPin;
};

} // namespace framework

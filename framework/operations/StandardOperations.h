#pragma once

// The standard operations: clock, pump, start and stop, stream queries and the supplied values.

#include "framework/operations/NotifyOperation.h"

#include <cstdint>
#include <string>

namespace platform {
class TObject;
}

namespace framework {

/// Who paces a chain.
enum TOWPumpType : uint8_t { ptNone, ptSlave, ptMaster, ptHardware };

/// One clock tick; every supplied value or buffer counts as one too.
class TOWClockOperation : public TOWNotifyOperation {};
/// A value or buffer from a source to its sinks.
class TOWSuppliedOperation : public TOWClockOperation {};
/// A state pin's value changed; each link replaces it with a value of the peer's type.
class TOWSuppliedMulticastOperation : public TOWSuppliedOperation {};

/// Supplies one value of type V.
template <class V> class TOWSuppliedValueOperation : public TOWSuppliedOperation {
public:
    explicit TOWSuppliedValueOperation(V AValue) : Value(std::move(AValue)) {}
    V Value;
};

/// A value together with its range.
template <class Base, class V> class TOWSuppliedValueRange : public Base {
public:
    TOWSuppliedValueRange(V AValue, V AMin, V AMax) : Base(AValue), Min(AMin), Max(AMax) {}
    V Min;
    V Max;
};

/// A range alone.
template <class V> class TOWSuppliedRange : public TOWSuppliedOperation {
public:
    TOWSuppliedRange(V AMin, V AMax) : Min(AMin), Max(AMax) {}
    V Min;
    V Max;
};

/// Supplies a 32-bit float.
class TOWSuppliedSingleOperation : public TOWSuppliedValueOperation<float> {
    using TOWSuppliedValueOperation::TOWSuppliedValueOperation;
};
/// Supplies a Boolean.
class TOWSuppliedBoolOperation : public TOWSuppliedValueOperation<bool> {
    using TOWSuppliedValueOperation::TOWSuppliedValueOperation;
};
/// Supplies a string.
class TOWSuppliedStringOperation : public TOWSuppliedValueOperation<std::string> {
    using TOWSuppliedValueOperation::TOWSuppliedValueOperation;
};
/// Supplies a 64-bit float.
class TOWSuppliedRealOperation : public TOWSuppliedValueOperation<double> {
    using TOWSuppliedValueOperation::TOWSuppliedValueOperation;
};
/// Supplies a 64-bit float with its range.
class TOWSuppliedRealValueRangeOperation
    : public TOWSuppliedValueRange<TOWSuppliedRealOperation, double> {
    using TOWSuppliedValueRange::TOWSuppliedValueRange;
};
/// Supplies a range of 64-bit floats.
class TOWSuppliedRealRangeOperation : public TOWSuppliedRange<double> {
    using TOWSuppliedRange::TOWSuppliedRange;
};
/// Supplies a 32-bit integer.
class TOWSuppliedIntegerOperation : public TOWSuppliedValueOperation<int32_t> {
    using TOWSuppliedValueOperation::TOWSuppliedValueOperation;
};
/// Supplies a 32-bit integer with its range.
class TOWSuppliedIntValueRangeOperation
    : public TOWSuppliedValueRange<TOWSuppliedIntegerOperation, int32_t> {
    using TOWSuppliedValueRange::TOWSuppliedValueRange;
};
/// Supplies a range of 32-bit integers.
class TOWSuppliedIntRangeOperation : public TOWSuppliedRange<int32_t> {
    using TOWSuppliedRange::TOWSuppliedRange;
};
/// Supplies a 64-bit integer.
class TOWSuppliedInt64Operation : public TOWSuppliedValueOperation<int64_t> {
    using TOWSuppliedValueOperation::TOWSuppliedValueOperation;
};
/// Supplies a 64-bit integer with its range.
class TOWSuppliedInt64ValueRangeOperation
    : public TOWSuppliedValueRange<TOWSuppliedInt64Operation, int64_t> {
    using TOWSuppliedValueRange::TOWSuppliedValueRange;
};
/// Supplies a range of 64-bit integers.
class TOWSuppliedInt64RangeOperation : public TOWSuppliedRange<int64_t> {
    using TOWSuppliedRange::TOWSuppliedRange;
};
/// Supplies a date and time (days as a 64-bit float).
class TOWSuppliedDateTimeOperation : public TOWSuppliedValueOperation<double> {
    using TOWSuppliedValueOperation::TOWSuppliedValueOperation;
};

/// Tells the clock source upstream whether ticks are wanted.
class TOWClockNeededOperation : public TOWNotifyOperation {
public:
    explicit TOWClockNeededOperation(bool AEnabled) : Enabled(AEnabled) {}
    bool Enabled;
};

/// Pump negotiation: a receiver that paces the chain may claim it by overwriting the fields.
class TOWPumpRequestOperation : public TOWNotifyOperation {
public:
    TOWPumpRequestOperation() = default;
    TOWPumpRequestOperation(platform::TObject *APump, TOWPumpType APumpType, int32_t APumpPriority,
                            float ADesiredRate)
        : Pump(APump), PumpType(APumpType), PumpPriority(APumpPriority), DesiredRate(ADesiredRate) {
    }
    platform::TObject *Pump = nullptr;
    TOWPumpType PumpType = ptNone;
    int32_t PumpPriority = 0;
    float DesiredRate = 0.0f;
};

/// Names a pump object (not owned).
class TOWPumpOperation : public TOWNotifyOperation {
public:
    explicit TOWPumpOperation(platform::TObject *APump) : Pump(APump) {}
    platform::TObject *Pump;
};
/// Tells the master pump to start pacing.
class TOWStartPumpOperation : public TOWPumpOperation {
    using TOWPumpOperation::TOWPumpOperation;
};
/// Asks upstream for one block on behalf of the master pump.
class TOWMasterPumpOperation : public TOWPumpOperation {
    using TOWPumpOperation::TOWPumpOperation;
};

/// A stream starts.
class TOWStartOperation : public TOWNotifyOperation {};
/// A stream starts at a block rate.
class TOWStartRateOperation : public TOWStartOperation {
public:
    explicit TOWStartRateOperation(float ARate) : Rate(ARate) {}
    float Rate;
};
/// The stream stops.
class TOWStopOperation : public TOWNotifyOperation {};
/// End of the data, then stop.
class TOWEndStopOperation : public TOWStopOperation {};
/// End of a file's data; the stream goes on.
class TOWFileEndNoStopOperation : public TOWNotifyOperation {};
/// Asks the source whether it streams.
class TOWQueryStreamOperation : public TOWNotifyOperation {};
/// The source does not stream.
class TOWIgnoreStreamOperation : public TOWNotifyOperation {};
/// Drop data not yet played.
class TOWFlushStreamOperation : public TOWNotifyOperation {};

} // namespace framework

#pragma once

// The converters between the numeric stream types.

#include "framework/pins/links/FormatConverter.h"
#include "framework/stdtypes/RangedPins.h"
#include "framework/stdtypes/ValueSinkPins.h"
#include "framework/stdtypes/ValueSourcePins.h"

namespace framework {

/// A converter that sends one OutOp per value its InPin receives, converted to OutOp's type
/// (rounded to nearest where the target is narrower).
template <class InPin, class OutPin, class OutOp>
class TOWNumericFormatConverter : public TOWFormatConverter {
public:
    TOWNumericFormatConverter() {
        auto *output = platform::Create<OutPin>(this);
        auto *input = platform::Create<InPin>(
            this, typename InPin::ChangeEvent(this, &TOWNumericFormatConverter::OnData));
        CreatePins(input, output);
    }

private:
    using In = decltype(std::declval<InPin>().Value());
    void OnData(TOWPin *, In AValue) {
        using Out = decltype(OutOp::Value);
        OutputPin()->Notify(platform::MakeRef<OutOp>(static_cast<Out>(AValue)));
    }
};

/// "32 bit Integer" to "Float".
class TOWIntToFloatFormatConverter
    : public TOWNumericFormatConverter<TOWIntegerSinkPin, TOWFloatSourcePin,
                                       TOWSuppliedSingleOperation> {};
/// "32 bit Integer" to "Real".
class TOWIntToRealFormatConverter
    : public TOWNumericFormatConverter<TOWIntegerSinkPin, TOWRealSourcePin,
                                       TOWSuppliedRealOperation> {};
/// "64 bit Integer" to "Float".
class TOWInt64ToFloatFormatConverter
    : public TOWNumericFormatConverter<TOWInt64SinkPin, TOWFloatSourcePin,
                                       TOWSuppliedSingleOperation> {};
/// "64 bit Integer" to "Real".
class TOWInt64ToRealFormatConverter
    : public TOWNumericFormatConverter<TOWInt64SinkPin, TOWRealSourcePin,
                                       TOWSuppliedRealOperation> {};
/// "Float" to "Real".
class TOWFloatToRealFormatConverter
    : public TOWNumericFormatConverter<TOWFloatSinkPin, TOWRealSourcePin,
                                       TOWSuppliedRealOperation> {};

/// A converter from ranged integers (InPin) to "Ranged Real": a value with its range goes on as
/// a real value with its range, a plain value as a 32-bit float; a range alone is not sent on.
template <class InPin> class TOWRangedToRealRangedFormatConverter : public TOWFormatConverter {
public:
    TOWRangedToRealRangedFormatConverter() {
        auto *output = platform::Create<TOWRealRangedSourcePin>(this);
        auto *input = platform::Create<InPin>(
            this, typename InPin::ChangeEvent(this, &TOWRangedToRealRangedFormatConverter::OnData));
        CreatePins(input, output);
    }

private:
    using In = decltype(std::declval<InPin>().Value());
    void OnData(TOWPin *, In AValue, In AMin, In AMax, bool RangesFilled) {
        if (RangesFilled)
            OutputPin()->Notify(platform::MakeRef<TOWSuppliedRealValueRangeOperation>(
                static_cast<double>(AValue), static_cast<double>(AMin), static_cast<double>(AMax)));
        else
            OutputPin()->Notify(
                platform::MakeRef<TOWSuppliedSingleOperation>(static_cast<float>(AValue)));
    }
};

/// "Ranged 32 bit Integer" to "Ranged Real".
class TOWIntToRealRangedFormatConverter
    : public TOWRangedToRealRangedFormatConverter<TOWIntAndRangedSinkPin> {};
/// "Ranged 64 bit Integer" to "Ranged Real".
class TOWInt64ToRealRangedFormatConverter
    : public TOWRangedToRealRangedFormatConverter<TOWInt64AndRangedSinkPin> {};

} // namespace framework

#pragma once

#include "framework/converters/FormatConverter.h"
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

} // namespace framework

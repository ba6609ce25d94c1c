#pragma once

// Converters from time, integer and real streams to text.

#include "audio/signal/SignalConverterBase.h"
#include "audio/signal/TypedSignalPins.h"
#include "framework/stdtypes/ValueSinkPins.h"
#include "platform/rtl/DateTimeText.h"
#include "platform/rtl/NumberText.h"

#include <string>

namespace audio {

/// A converter from a value stream to "SL String": every value received goes on as its
/// text.
template <class InPin, auto Text> class TSLOWStringFormatConverter : public TSLOWFormatConverter {
public:
    TSLOWStringFormatConverter() {
        auto *output =
            platform::Create<TSLOWStringSourcePin>(this, nullptr, nullptr, ForwardEvent());
        CreatePins(platform::Create<InPin>(this, typename InPin::ChangeEvent(
                                                     this, &TSLOWStringFormatConverter::OnValue)),
                   output);
    }

private:
    using Value = decltype(std::declval<InPin>().Value());
    void OnValue(framework::TOWPin *, Value AValue) {
        SendOn(platform::MakeRef<framework::TOWSuppliedStringOperation>(Text(AValue)));
    }
};

/// "Date/Time" to "SL String": the date and time in the user's locale.
class TSLOWTimeToStringFormatConverter
    : public TSLOWStringFormatConverter<framework::TOWDateTimeSinkPin, &platform::DateTimeToStr> {};
/// "32 bit Integer" to "SL String": decimal digits, a minus for negative values.
class TSLOWIntegerToStringFormatConverter
    : public TSLOWStringFormatConverter<framework::TOWIntegerSinkPin, &platform::IntToStr> {};
/// "Real" to "SL String": the general text with up to 15 significant digits.
class TSLOWRealToStringFormatConverter
    : public TSLOWStringFormatConverter<framework::TOWRealSinkPin, &platform::FloatToStr> {};

} // namespace audio

#include "framework/stdtypes/StandardTypes.h"

#include "framework/registry/ConverterRegistry.h"
#include "framework/registry/StreamTypeRegistry.h"
#include "framework/stdtypes/NumericConverters.h"
#include "framework/stdtypes/RangedPins.h"
#include "framework/streams/StreamInterfaces.h"

#include <utility>

namespace framework {
namespace {

TOWNotifyResult OWDataStreamDispatcher(TOWPin *, IOWStream *Handler,
                                       const platform::TGUID *DataTypeID,
                                       const OperationRef &Operation, TOWNotifyState State) {
    auto *data = StreamAs<IOWDataStream>(Handler);
    return data ? data->DispatchData(DataTypeID, Operation, State) : 0;
}

bool gRegistered = false;

} // namespace

void RegisterStandardTypes() {
    if (gRegistered)
        return;
    gRegistered = true;
    const std::pair<platform::TGUID, const char *> names[] = {
        {kClockStreamID, "Clock"},
        {kIntegerStreamID, "32 bit Integer"},
        {kInt64StreamID, "64 bit Integer"},
        {kFloatStreamID, "Float"},
        {kRealStreamID, "Real"},
        {kRealComplexStreamID, "Real Complex"},
        {kBoolStreamID, "Boolean"},
        {kCharStreamID, "Character"},
        {kStringStreamID, "Sting"},
        {kIntRangedStreamID, "Ranged 32 bit Integer"},
        {kInt64RangedStreamID, "Ranged 64 bit Integer"},
        {kRealRangedStreamID, "Ranged Real"},
        {kDateTimeStreamID, "Date/Time"},
    };
    for (const auto &[id, name] : names)
        RegisterStreamTypeName(id, name);
    RegisterStreamTypeSendFunction(kDataStreamID, &OWDataStreamDispatcher);
    RegisterStreamInterface(kIntRangedStreamID, [](const IOWStream *pin) {
        return dynamic_cast<const IOWIntRangedStream *>(pin) != nullptr;
    });
    RegisterStreamInterface(kInt64RangedStreamID, [](const IOWStream *pin) {
        return dynamic_cast<const IOWInt64RangedStream *>(pin) != nullptr;
    });
    RegisterStreamInterface(kRealRangedStreamID, [](const IOWStream *pin) {
        return dynamic_cast<const IOWRealRangedStream *>(pin) != nullptr;
    });
    RegisterTypeConverter(kIntegerStreamID, kFloatStreamID,
                          ConverterClassOf<TOWIntToFloatFormatConverter>());
    RegisterTypeConverter(kIntegerStreamID, kRealStreamID,
                          ConverterClassOf<TOWIntToRealFormatConverter>());
    RegisterTypeConverter(kInt64StreamID, kFloatStreamID,
                          ConverterClassOf<TOWInt64ToFloatFormatConverter>());
    RegisterTypeConverter(kInt64StreamID, kRealStreamID,
                          ConverterClassOf<TOWInt64ToRealFormatConverter>());
    RegisterTypeConverter(kFloatStreamID, kRealStreamID,
                          ConverterClassOf<TOWFloatToRealFormatConverter>());
    RegisterTypeConverter(kIntRangedStreamID, kRealRangedStreamID,
                          ConverterClassOf<TOWIntToRealRangedFormatConverter>());
    RegisterTypeConverter(kInt64RangedStreamID, kRealRangedStreamID,
                          ConverterClassOf<TOWInt64ToRealRangedFormatConverter>());
}

} // namespace framework

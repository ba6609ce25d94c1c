#include "framework/pins/stream/SinkPin.h"

#include "framework/pins/links/TypeNegotiation.h"
#include "framework/pins/links/UnloadedPin.h"
#include "framework/pins/state/StateDispatcher.h"
#include "framework/pins/state/StatePin.h"
#include "framework/pins/stream/SourcePin.h"
#include "framework/registry/ConverterRegistry.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"

#include <algorithm>

namespace framework {

namespace {

platform::TGUID ReadGUID(platform::TReader &Reader) {
    const std::string text = Reader.ReadString();
    try {
        return platform::TGUID::Parse(text);
    } catch (const platform::EConvertError &e) {
        throw platform::EReadError(e.Message());
    }
}

} // namespace

ConverterRef TOWSinkPin::StateConverter() {
    TOWStateDispatcher *d = Dispatcher();
    if (!d)
        return {};
    for (const ConverterRef &c : d->Converters())
        if (c->OutputPin()->IsConnectedTo(this))
            return c;
    return {};
}

bool TOWSinkPin::HasStateConverter() {
    return static_cast<bool>(StateConverter());
}

void TOWSinkPin::WriteStateConverter(platform::TWriter &Writer) {
    TOWStateDispatcher *d = Dispatcher();
    const ConverterRef converter = StateConverter();
    if (!d || !converter)
        return;
    // The type the dispatcher's state pins send into the converter.
    platform::TGUID in = converter->InputPin()->ConnectedID();
    for (const TOWDispatcherPinStorage &member : d->Members())
        if (auto *state = dynamic_cast<TOWStatePin *>(member.RealPin); state && in.IsNil())
            in = state->NegotiateConnectionID(converter->InputPin(), false);
    Writer.WriteListBegin();
    WriteDispatcherLink(Writer, d, this);
    Writer.WriteString(platform::GUIDToHexString(in));
    Writer.WriteString(platform::GUIDToHexString(converter->OutputPin()->GetConnectionID(this)));
    Writer.WriteListEnd();
}

void TOWSinkPin::ReadStateConverter(platform::TReader &Reader) {
    TOWUnloadedPin::TakeOverPlaceholders(this);
    Reader.ReadListBegin();
    std::string name;
    if (Reader.NextValue() == platform::TValueType::vaList) {
        // The other forms' members join by name when their own forms are read.
        Reader.ReadListBegin();
        name = Reader.ReadString();
        while (!Reader.EndOfList())
            Reader.SkipValue();
        Reader.ReadListEnd();
    } else {
        name = Reader.ReadString();
    }
    const platform::TGUID in = ReadGUID(Reader);
    const platform::TGUID out = ReadGUID(Reader);
    Reader.ReadListEnd();
    const TOWFormatConverterClass converterClass = GetTypeConverterClass(in, out);
    if (!converterClass)
        throw platform::EReadError("No converter from " + platform::GUIDToHexString(in) + " to " +
                                   platform::GUIDToHexString(out));
    const ConverterRef converter(converterClass());
    converter->OutputPin()->ConnectAfter(this, nullptr);
    TOWStateDispatcher *d = TOWStateDispatcher::GetByNameCreate(name, IsDesigning());
    TOWSinkPin *input = converter->InputPin();
    {
        LockSection hold = input->WriteLock();
        input->FDispatcher = d;
    }
    {
        LockSection hold = WriteLock();
        FDispatcher = d;
    }
    d->AddPin(input, this);
    d->AddConverter(converter);
    d->FeedConverterInputs();
    StateChanged();
}

} // namespace framework

// State links through a format converter: a member of a state dispatcher that takes none of
// the types the others send is served by a converter whose input joins the dispatcher in its
// place and whose output is linked to the member. Such a sink stores "StateConverter".

#include "framework/pins/SinkPin.h"
#include "framework/pins/SourcePin.h"
#include "framework/pins/StateDispatcher.h"
#include "framework/pins/TypeNegotiation.h"
#include "framework/pins/UnloadedPin.h"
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

void TOWBasicPin::JoinThroughConverter(TOWStateDispatcher *ADispatcher, TOWBasicPin *OtherPin,
                                       TOWBasicPin *NotifyAfterPin, const TOWLinkType &Link) {
    ConverterRef converter = Link.Converter;
    if (!converter) {
        converter = ConverterRef(Link.ConverterClass());
        ADispatcher->AddConverter(converter);
    }
    converter->OutputPin()->ConnectAfter(OtherPin, NotifyAfterPin);
    TOWSinkPin *input = converter->InputPin();
    {
        LockSection hold = input->WriteLock();
        input->FDispatcher = ADispatcher;
    }
    ADispatcher->AddPin(input, OtherPin);
    FeedConverterInput(input);
    if (auto *sink = dynamic_cast<TOWSinkPin *>(OtherPin))
        sink->TakePlaceholderSource(this);
    LockSection hold = OtherPin->WriteLock();
    OtherPin->FDispatcher = ADispatcher;
}

void TOWBasicPin::FeedConverterInput(TOWSinkPin *Input) {
    if (auto *pin = dynamic_cast<TOWPin *>(this))
        Input->AttachConverterSource(this, pin->NegotiateConnectionID(Input, false));
}

void TOWStateDispatcher::FeedConverterInputs() {
    const std::vector<TOWDispatcherPinStorage> members = Members();
    const auto state = std::find_if(members.begin(), members.end(), [](const auto &member) {
        return dynamic_cast<TOWStatePin *>(member.RealPin) != nullptr;
    });
    if (state == members.end())
        return;
    for (const ConverterRef &converter : Converters())
        if (!converter->InputPin()->HasConnectionSource())
            state->RealPin->FeedConverterInput(converter->InputPin());
}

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

#include "framework/pins/links/TypeNegotiation.h"

#include "framework/pins/state/StateDispatcher.h"
#include "framework/pins/stream/SinkPin.h"
#include "framework/pins/stream/SourcePin.h"

namespace framework {
namespace {

/// The most recently registered converter from one of Types (the later-listed first) to a
/// type Sink accepts; False when there is none.
bool FindRegisteredConverter(const TOWPinStreamType &Types, TOWBasicPin *Sink,
                             TOWLinkType &Result) {
    for (int row = TypeConverterCount() - 1; row >= 0; --row) {
        const TOWTypeConverterEntry &entry = TypeConverterAt(row);
        for (auto it = Types.Types.rbegin(); it != Types.Types.rend(); ++it)
            if (it->ID == entry.InputID && Sink->AcceptsStreamType(entry.OutputID)) {
                Result.ID = entry.InputID;
                Result.ConverterClass = entry.ConverterClass;
                return true;
            }
    }
    return false;
}

} // namespace

TOWLinkType NegotiateLinkType(TOWSourcePin *Source, TOWBasicPin *Sink, bool UsePinConverters,
                              bool UseRegistry) {
    TOWLinkType result;
    if (!Source || !Sink)
        return result;
    LockSection hold = Source->ReadLock();
    TOWPinTypeRestricted candidates;
    Source->CollectSourceTypes(candidates, Source);
    for (auto it = candidates.Types.rbegin(); it != candidates.Types.rend(); ++it)
        if (Sink->AcceptsStreamType(it->ID)) {
            result.ID = it->ID;
            return result;
        }
    if (UsePinConverters) {
        const std::vector<ConverterRef> converters = Source->Converters();
        for (auto it = converters.rbegin(); it != converters.rend(); ++it) {
            const platform::TGUID out =
                NegotiateLinkType((*it)->OutputPin(), Sink, false, false).ID;
            if (out.IsNil() || !Sink->AcceptsStreamType(out))
                continue;
            result.ID = NegotiateLinkType(Source, (*it)->InputPin(), false, false).ID;
            result.Converter = *it;
            return result;
        }
    }
    if (UseRegistry)
        FindRegisteredConverter(candidates, Sink, result);
    return result;
}

TOWLinkType NegotiateStateLink(TOWPin *Pin, TOWBasicPin *OtherPin, bool UseConverters) {
    TOWLinkType result;
    if (!OtherPin)
        return result;
    const TOWPinStreamType own = Pin->StreamTypes();
    for (auto it = own.Types.rbegin(); it != own.Types.rend(); ++it)
        if (OtherPin->AcceptsStreamType(it->ID)) {
            result.ID = it->ID;
            return result;
        }
    const TOWPinType kind = OtherPin->GetPinType();
    if (!UseConverters || (kind != ptSink && kind != ptMultiSink))
        return result;
    if (TOWStateDispatcher *d = Pin->Dispatcher()) {
        const std::vector<ConverterRef> converters = d->Converters();
        for (auto it = converters.rbegin(); it != converters.rend(); ++it) {
            const platform::TGUID out =
                NegotiateLinkType((*it)->OutputPin(), OtherPin, false, false).ID;
            if (!out.IsNil() && OtherPin->AcceptsStreamType(out)) {
                result.ID = out;
                result.Converter = *it;
                return result;
            }
        }
    }
    FindRegisteredConverter(own, OtherPin, result);
    return result;
}

platform::TGUID ChooseSinkType(TOWBasicPin *Sink, TOWSourcePin *Source,
                               const platform::TGUID &ProposedID) {
    if (!Source || !Sink)
        return {};
    LockSection hold = Sink->ReadLock();
    TOWPinTypeRestricted candidates;
    Source->CollectSinkTypes(candidates, Sink);
    platform::TGUID first;
    for (auto it = candidates.Types.rbegin(); it != candidates.Types.rend(); ++it) {
        if (!Source->AcceptsStreamType(it->ID))
            continue;
        if (it->ID == ProposedID)
            return ProposedID;
        if (first.IsNil())
            first = it->ID;
    }
    return first;
}

} // namespace framework

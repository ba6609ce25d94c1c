#include "framework/pins/TypeNegotiation.h"

#include "framework/pins/SinkPin.h"
#include "framework/pins/SourcePin.h"

namespace framework {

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
    if (!UseRegistry)
        return result;
    for (int row = TypeConverterCount() - 1; row >= 0; --row) {
        const TOWTypeConverterEntry &entry = TypeConverterAt(row);
        for (auto it = candidates.Types.rbegin(); it != candidates.Types.rend(); ++it)
            if (it->ID == entry.InputID && Sink->AcceptsStreamType(entry.OutputID)) {
                result.ID = entry.InputID;
                result.ConverterClass = entry.ConverterClass;
                return result;
            }
    }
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

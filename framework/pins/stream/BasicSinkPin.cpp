#include "framework/pins/stream/BasicSinkPin.h"

#include "framework/pins/base/FlagScope.h"
#include "framework/pins/base/PinListeners.h"
#include "framework/pins/links/FormatConverter.h"
#include "framework/pins/links/StoredLinks.h"
#include "framework/pins/links/TypeNegotiation.h"
#include "framework/pins/links/UnloadedPin.h"
#include "framework/pins/state/StateDispatcher.h"
#include "framework/pins/state/StatePin.h"
#include "framework/pins/stream/MultiSinkPin.h"
#include "framework/pins/stream/SourcePin.h"
#include "framework/pins/stream/TypeWalk.h"
#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"

#include <algorithm>
#include <utility>

namespace framework {

void TOWBasicSinkPin::CollectSourceTypes(TOWPinTypeRestricted &List, TOWBasicPin *Origin) {
    CollectGroupTypes(*this, kSourceSide, List, Origin, DataTypeDependants(),
                      &TypeWalk::DownAtSource);
}

void TOWBasicSinkPin::CollectSinkTypes(TOWPinTypeRestricted &List, TOWBasicPin *Origin) {
    // A transparent input offers its own types unnarrowed.
    const std::vector<TOWSourcePin *> entries =
        IsTransparent() ? std::vector<TOWSourcePin *>{} : DataTypeDependants();
    CollectGroupTypes(*this, kSinkSide, List, Origin, entries, &TypeWalk::DownAtSource);
}

int32_t TOWBasicSinkPin::CheckTypeDownstream(const platform::TGUID &ID) {
    if (DataTypeDependants().empty())
        return 0;
    return CheckType(kAcceptedCheck, ID, this, [this](TypeWalk &walk) { walk.UpAtSink(this); });
}

bool TOWBasicSinkPin::AcceptsStreamType(const platform::TGUID &ID) {
    return SupportsStreamType(ID) && CheckTypeDownstream(ID) == 0;
}

bool TOWBasicSinkPin::IsTransparent() {
    LockSection hold = ReadLock();
    return FIgnoreUpstream || StreamType.GetLength() == 0;
}

void TOWBasicSinkPin::AddDataTypeDependant(TOWSourcePin *ASource) {
    LockSection hold = WriteLock();
    FDataTypeDependants.push_back(ASource);
}

void TOWBasicSinkPin::RemoveDataTypeDependant(TOWSourcePin *ASource) {
    LockSection hold = WriteLock();
    std::erase(FDataTypeDependants, ASource);
}

std::vector<TOWSourcePin *> TOWBasicSinkPin::DataTypeDependants() {
    LockSection hold = ReadLock();
    return FDataTypeDependants;
}

void TOWBasicSinkPin::ForgetDependant(TOWBasicPin *APin) {
    LockSection hold = WriteLock();
    std::erase(FFunctionDependants, APin);
    std::erase(FDataTypeDependants, APin);
}

bool TOWBasicSinkPin::IsCompatible(TOWBasicPin *OtherPin, bool UseConverters) {
    if (!OtherPin)
        return true;
    LockSection hold = ReadLock();
    if (auto *source = dynamic_cast<TOWSourcePin *>(OtherPin))
        return source->CanNegotiateWith(this, UseConverters) &&
               (FIgnoreUpstream || CanAcceptFrom(source, UseConverters));
    if (dynamic_cast<TOWStatePin *>(OtherPin))
        return !OtherPin->NegotiateConnectionID(this, UseConverters).IsNil();
    return false;
}

bool TOWBasicSinkPin::CanAcceptFrom(TOWSourcePin *Source, bool UseConverters) {
    if (IsTransparent())
        return true; // a transparent sink takes any source
    const platform::TGUID proposed = NegotiateLinkType(Source, this, UseConverters, false).ID;
    return !ChooseSinkType(this, Source, proposed).IsNil();
}

bool TOWBasicSinkPin::CheckConnectTo(TOWBasicPin *OtherPin, bool UseConverters) {
    if (!OwnedByConverter(this) && !OwnedByConverter(OtherPin) && OtherPin &&
        IsDesigning() != OtherPin->IsDesigning())
        return false;
    {
        LockSection hold = ReadLock();
        if (TOWPin::CheckConnectTo(OtherPin, UseConverters))
            return true;
    }
    if (!OtherPin || OtherPin == this)
        return false;
    // A source computed from this input would close a cycle.
    return IsCompatible(OtherPin, UseConverters) && !OtherPin->DependsOn(this);
}

void TOWBasicSinkPin::AddFunctionDependant(TOWSourcePin *ASource) {
    LockSection hold = WriteLock();
    FFunctionDependants.push_back(ASource);
}

void TOWBasicSinkPin::RemoveFunctionDependant(TOWSourcePin *ASource) {
    LockSection hold = WriteLock();
    std::erase(FFunctionDependants, ASource);
}

std::vector<TOWSourcePin *> TOWBasicSinkPin::FunctionDependants() {
    LockSection hold = ReadLock();
    return FFunctionDependants;
}

} // namespace framework

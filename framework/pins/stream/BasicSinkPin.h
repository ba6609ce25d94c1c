#pragma once

// The base of every input pin: its one source, the outputs whose type depends on it, and its
// part in type negotiation.

#include "framework/pins/links/FormatConverter.h"
#include "framework/pins/stream/StreamPin.h"

#include <vector>

namespace framework {

class TOWSourcePin;

/// Base of every input pin: the reverse dependency lists, IgnoreUpstream and the
/// compatibility test that refuses cycles.
class TOWBasicSinkPin : public TOWStreamPin {
public:
    using TOWStreamPin::TOWStreamPin;

    /// True when a link with OtherPin could carry a type.
    bool IsCompatible(TOWBasicPin *OtherPin, bool UseConverters) override;
    /// True when this sink can take what Source sends.
    virtual bool CanAcceptFrom(TOWSourcePin *Source, bool UseConverters);
    bool CheckConnectTo(TOWBasicPin *OtherPin, bool UseConverters) override;

    /// Accepts any source and takes no part in type narrowing.
    bool IgnoreUpstream() const { return FIgnoreUpstream; }
    void SetIgnoreUpstream(bool Value) { FIgnoreUpstream = Value; }

    /// Mirror of a source pin's functional sources.
    void AddFunctionDependant(TOWSourcePin *ASource);
    void RemoveFunctionDependant(TOWSourcePin *ASource);
    /// Source pins whose output is computed from this input.
    std::vector<TOWSourcePin *> FunctionDependants();
    /// Mirror of a source pin's data-type sources.
    void AddDataTypeDependant(TOWSourcePin *ASource);
    void RemoveDataTypeDependant(TOWSourcePin *ASource);
    /// Source pins that carry this input's stream type.
    std::vector<TOWSourcePin *> DataTypeDependants();

    /// Takes part in no type narrowing: IgnoreUpstream is set or the pin lists no type.
    bool IsTransparent();
    /// The source pins that feed this input (for the walks over its type group).
    virtual std::vector<TOWSourcePin *> TypeSources() = 0;
    void CollectSourceTypes(TOWPinTypeRestricted &List, TOWBasicPin *Origin) override;
    void CollectSinkTypes(TOWPinTypeRestricted &List, TOWBasicPin *Origin) override;
    int32_t CheckTypeDownstream(const platform::TGUID &ID) override;
    /// Supports ID and every output that carries this input's type lists ID.
    bool AcceptsStreamType(const platform::TGUID &ID) override;
    /// Asks the type group above this pin to agree on ID again (the last linking step).
    virtual void RequestTypeRenegotiation(const platform::TGUID &ID, TOWPinSet &Visited) = 0;
    /// Takes this end's type of each link again; then the outputs carrying this input's type
    /// re-agree their links.
    virtual void RenegotiateTypes(const platform::TGUID &ID, TOWPinSet &Visited) = 0;

protected:
    /// Removes APin from both dependant lists (APin is being destroyed).
    void ForgetDependant(TOWBasicPin *APin);

    std::vector<TOWSourcePin *> FFunctionDependants;
    std::vector<TOWSourcePin *> FDataTypeDependants;
    bool FIgnoreUpstream = false;
};

} // namespace framework

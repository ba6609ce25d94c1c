#pragma once

// Link-type negotiation: the stream type two pins agree on, directly or through a converter.

#include "framework/pins/links/FormatConverter.h"
#include "framework/registry/ConverterRegistry.h"
#include "platform/rtl/Guid.h"

namespace framework {

class TOWBasicPin;
class TOWPin;
class TOWSourcePin;

/// The outcome of a link-type negotiation.
struct TOWLinkType {
    platform::TGUID ID;                               ///< nil when no type could be agreed
    TOWFormatConverterClass ConverterClass = nullptr; ///< a registered converter to create
    ConverterRef Converter;                           ///< one of the source's converters to reuse
};

/// The type a link from Source to Sink carries: a direct type (the source's later-listed types
/// first), else, when UsePinConverters, one of the source's converters whose output Sink
/// accepts (the most recent first), else, when UseRegistry, the input type of the most
/// recently registered converter whose output Sink accepts.
TOWLinkType NegotiateLinkType(TOWSourcePin *Source, TOWBasicPin *Sink, bool UsePinConverters,
                              bool UseRegistry);

/// The type Pin sends over a state link to OtherPin: one of Pin's types that OtherPin accepts
/// (the later-listed first); else, when UseConverters and OtherPin is an input, one of the
/// converters of Pin's dispatcher whose output OtherPin accepts (the most recent first), else
/// the most recently registered converter from one of Pin's types to a type OtherPin accepts.
TOWLinkType NegotiateStateLink(TOWPin *Pin, TOWBasicPin *OtherPin, bool UseConverters);

/// The type a sink records for its end of a link: ProposedID when the source offers it, else
/// the source's highest-placed offered type; nil when none.
platform::TGUID ChooseSinkType(TOWBasicPin *Sink, TOWSourcePin *Source,
                               const platform::TGUID &ProposedID);

} // namespace framework

#pragma once

#include <string>

namespace platform {
class TReader;
class TWriter;
} // namespace platform

namespace framework {

/// One stored link end: the peer's ident path, display path and the after-pin's ident path.
struct TOWStoredLink {
    std::string Ident;
    std::string Display;
    std::string After;
};

/// Reads one item of a "SinkPins" list: an identifier, or a list (I [A] [N]).
TOWStoredLink ReadSinkItem(platform::TReader &Reader);
/// Writes one item of a "SinkPins" list in the shortest form that reads back.
void WriteSinkItem(platform::TWriter &Writer, const TOWStoredLink &Link);
/// Reads a "SourcePin" value: an identifier, a list (I N), or a list holding ((X) A).
TOWStoredLink ReadSourceValue(platform::TReader &Reader);
/// Writes a "SourcePin" value.
void WriteSourceValue(platform::TWriter &Writer, const TOWStoredLink &Link);

} // namespace framework

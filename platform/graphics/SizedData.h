// The "Data" form of formats that store a 32-bit byte count before their file bytes.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

class TStream;

/// Reads a little-endian 32-bit count and that many bytes; raises EInvalidGraphic when the count
/// is negative or larger than what the stream holds, so nothing is allocated beyond the data.
std::vector<uint8_t> ReadSizedData(TStream &stream);

/// Writes the count and the bytes.
void WriteSizedData(TStream &stream, const std::vector<uint8_t> &bytes);

/// The rest of a stream from its position.
std::vector<uint8_t> ReadRemaining(TStream &stream);

} // namespace platform

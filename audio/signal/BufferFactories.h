#pragma once

// The table of buffer makers per signal stream type.

#include "audio/buffers/DataInterfaces.h"
#include "framework/operations/NotifyOperation.h"
#include "platform/rtl/Guid.h"

#include <cstdint>
#include <vector>

namespace audio {

/// Makes a new buffer of ASize elements.
using TSLOWCreateBufferFunction = Ref<ISLData> (*)(std::uint32_t ASize);
/// Updates a buffer from an operation of its stream.
using TSLOWUpdateBufferFunction = void (*)(const Ref<ISLData> &Buffer,
                                           const framework::OperationRef &Operation);

/// One row of the buffer factory table: how to make buffers of a stream type.
struct TSLOWStreamTypeEntry {
    platform::TGUID ID;
    std::int32_t SampleSize = 0; ///< bytes per element
    TSLOWCreateBufferFunction CreateFunction = nullptr;
    TSLOWUpdateBufferFunction UpdateFunction = nullptr;
};

/// Registers the factory of a stream type: a new ID gets a row at the end; a known one keeps
/// its first sample size and takes the new functions.
void RegisterStreamTypeEntry(const platform::TGUID &ID, std::int32_t SampleSize,
                             TSLOWCreateBufferFunction CreateFunction,
                             TSLOWUpdateBufferFunction UpdateFunction);
/// A copy of the table, in registration order.
std::vector<TSLOWStreamTypeEntry> StreamTypeEntries();
/// Empties the table (unit shutdown).
void ClearStreamTypeEntries();

} // namespace audio

#pragma once

// The interfaces a pin answers for each stream type it takes directly.

#include "framework/streams/PinTypes.h"

namespace framework {

/// A pin that takes operations of a stream type directly.
class IOWBasicStream {
public:
    virtual ~IOWBasicStream() = default;
    /// Delivers one operation to the pin.
    virtual TOWNotifyResult DispatchData(const platform::TGUID *DataTypeID,
                                         const OperationRef &Operation, TOWNotifyState State) = 0;
};

/// Takes clock ticks.
class IOWClockStream : public virtual IOWBasicStream {};
/// Takes values.
class IOWDataStream : public virtual IOWBasicStream {};
/// Takes 32-bit integers.
class IOWIntegerStream : public virtual IOWDataStream {};
/// Takes 64-bit integers.
class IOWInt64Stream : public virtual IOWDataStream {};
/// Takes 32-bit floats.
class IOWFloatStream : public virtual IOWDataStream {};
/// Takes 64-bit floats.
class IOWRealStream : public virtual IOWDataStream {};
/// Takes Booleans.
class IOWBoolStream : public virtual IOWDataStream {};
/// Takes dates and times.
class IOWDateTimeStream : public virtual IOWDataStream {};

/// Identifiers of the standard stream types (each is the identifier of its interface).
inline constexpr platform::TGUID kClockStreamID =
    platform::TGUID::Parse("{48CDAF9F-00C7-4B45-999D-4EE25353A952}");
inline constexpr platform::TGUID kIntegerStreamID =
    platform::TGUID::Parse("{92F6B47E-B46E-49BB-9A8E-676D3C2F2E66}");
inline constexpr platform::TGUID kInt64StreamID =
    platform::TGUID::Parse("{6D054E38-F733-4212-8D5A-0E866802F866}");
inline constexpr platform::TGUID kFloatStreamID =
    platform::TGUID::Parse("{67F6997B-7EB4-4E2F-8320-4A512B5F2BC7}");
inline constexpr platform::TGUID kRealStreamID =
    platform::TGUID::Parse("{208F9564-3C20-4C97-BB77-2FC5AE6E4194}");
inline constexpr platform::TGUID kRealComplexStreamID =
    platform::TGUID::Parse("{4CC4ADE6-E5AE-4E27-A9E7-42C14E062F41}");
inline constexpr platform::TGUID kBoolStreamID =
    platform::TGUID::Parse("{7AA677AE-F983-4714-8E64-EC6F3D17695B}");
inline constexpr platform::TGUID kCharStreamID =
    platform::TGUID::Parse("{3241B885-95E1-495F-ACEC-4A1C98872B63}");
inline constexpr platform::TGUID kStringStreamID =
    platform::TGUID::Parse("{25C048B4-89D4-4277-AA98-A835EB29F5C1}");
inline constexpr platform::TGUID kIntRangedStreamID =
    platform::TGUID::Parse("{836EE1EA-B8BD-4E04-8225-6AB547D1A3C4}");
inline constexpr platform::TGUID kInt64RangedStreamID =
    platform::TGUID::Parse("{B201C2F8-CA4D-4CF3-8E6D-E620D2B9D7EF}");
inline constexpr platform::TGUID kRealRangedStreamID =
    platform::TGUID::Parse("{648AC95D-2772-427C-AD9D-2B7F1EDDE1A7}");
inline constexpr platform::TGUID kDateTimeStreamID =
    platform::TGUID::Parse("{475D7D8B-4796-42A5-8F8E-B512B8FD2704}");
inline constexpr platform::TGUID kDataStreamID =
    platform::TGUID::Parse("{CFDF94D7-5134-49D9-AC65-902BBC1CD140}");

/// True when Pin implements the stream interface whose identifier is ID. A null pin
/// implements nothing.
using StreamInterfaceTest = bool (*)(const IOWStream *Pin);
/// Registers the interface test of a stream type (for types of other subsystems).
void RegisterStreamInterface(const platform::TGUID &ID, StreamInterfaceTest Test);
/// True when Pin implements the stream interface ID.
bool ImplementsStreamInterface(const IOWStream *Pin, const platform::TGUID &ID);

/// The stream interface I of a handler, or null (a null handler lacks every interface).
template <class I> I *StreamAs(IOWStream *Handler) {
    return Handler ? dynamic_cast<I *>(Handler) : nullptr;
}

} // namespace framework

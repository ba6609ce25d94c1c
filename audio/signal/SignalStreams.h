#pragma once

// The signal stream interfaces: generic, channel, binary, real, integer, complex.

#include "framework/streams/StreamInterfaces.h"

namespace audio {

/// The interface through which every signal pin receives whole buffers.
class IOWSLGenericStream : public virtual framework::IOWDataStream {};
/// Takes buffers of one or more channels; the audio stream derives from it.
class IOWSLChannelStream : public virtual IOWSLGenericStream {};
/// Takes byte buffers.
class IOWSLBinaryStream : public virtual IOWSLChannelStream {};
/// Takes buffers of 64-bit floats.
class IOWSLRealStream : public virtual IOWSLChannelStream {};
/// Takes buffers of 32-bit integers.
class IOWSLIntegerStream : public virtual IOWSLChannelStream {};
/// Takes buffers of complex values.
class IOWSLComplexStream : public virtual IOWSLChannelStream {};
/// Takes strings.
class IOWSLStringStream : public virtual IOWSLChannelStream {};
/// Takes matrices of 64-bit floats.
class IOWSLRealMatrixStream : public virtual IOWSLChannelStream {};

/// Identifier of IOWSLGenericStream (no stream type is registered under it).
inline constexpr platform::TGUID kSLGenericStreamID =
    platform::TGUID::Parse("{20ACBC6D-DA0D-4359-8C78-CE0067D009A0}");
/// "SL Generic buffer": the identifier of IOWSLChannelStream.
inline constexpr platform::TGUID kSLChannelStreamID =
    platform::TGUID::Parse("{DB6DD866-611D-4DC4-B46F-459CF8F02ECD}");
/// "SL binary buffer".
inline constexpr platform::TGUID kSLBinaryStreamID =
    platform::TGUID::Parse("{BD807B57-05AE-44E0-A99F-3D9BAD83395E}");
/// "SL real buffer".
inline constexpr platform::TGUID kSLRealStreamID =
    platform::TGUID::Parse("{58041272-EF20-4696-87E6-9EE46ABFBD89}");
/// "SL integer buffer".
inline constexpr platform::TGUID kSLIntegerStreamID =
    platform::TGUID::Parse("{473B965F-AB43-4493-B9E3-BEE9CF0803D4}");
/// "SL complex buffer".
inline constexpr platform::TGUID kSLComplexStreamID =
    platform::TGUID::Parse("{BD797143-D7C6-4033-B686-9ABA658346CF}");
/// "SL Universal buffer": listed first by every signal pin; no interface carries it.
inline constexpr platform::TGUID kSLUniversalStreamID =
    platform::TGUID::Parse("{949B7FD0-421F-4F1B-B8D2-87969D3E66E0}");
/// "SL Paired Buffers".
inline constexpr platform::TGUID kSLPairedStreamID =
    platform::TGUID::Parse("{F4D70F89-B478-4D08-990F-AD03759D0E31}");
/// "SL String".
inline constexpr platform::TGUID kSLStringStreamID =
    platform::TGUID::Parse("{939000AB-3C12-4A1D-89B5-33DA284E4929}");
/// "SL Real Matrix".
inline constexpr platform::TGUID kSLRealMatrixStreamID =
    platform::TGUID::Parse("{3A3BA3E1-0184-41DA-AA08-5412DD5F2B83}");
/// "User control".
inline constexpr platform::TGUID kSLUserControlStreamID =
    platform::TGUID::Parse("{9E7972F6-919B-491D-A094-18722B974429}");

} // namespace audio

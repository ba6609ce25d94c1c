#pragma once

// Converters between the signal buffer kinds and to binary streams.

#include "audio/signal/SignalConverterBase.h"
#include "audio/signal/TypedSignalPins.h"

namespace audio {

/// A byte buffer over the received buffer's data (a byte view of the same samples).
Ref<ISLData> BytesOf(const Ref<ISLData> &Buffer);
/// The received integer buffer's elements as reals; raises the interface-cast error for
/// another buffer.
Ref<ISLData> RealsOfIntegers(const Ref<ISLData> &Buffer);
/// A one-row real matrix over the received buffer's data.
Ref<ISLData> MatrixOf(const Ref<ISLData> &Buffer);

/// "SL integer buffer" to "SL binary buffer".
class TSLOWIntToBinaryFormatConverter
    : public TSLOWBufferFormatConverter<TSLOWIntegerSinkPin, TSLOWBinarySourcePin, &BytesOf> {};
/// "SL real buffer" to "SL binary buffer".
class TSLOWRealToBinaryFormatConverter
    : public TSLOWBufferFormatConverter<TSLOWRealSinkPin, TSLOWBinarySourcePin, &BytesOf> {};
/// "SL complex buffer" to "SL binary buffer".
class TSLOWComplexToBinaryFormatConverter
    : public TSLOWBufferFormatConverter<TSLOWComplexSinkPin, TSLOWBinarySourcePin, &BytesOf> {};
/// "SL integer buffer" to "SL real buffer" (whose output also feeds value sinks).
class TSLOWIntToRealFormatConverter
    : public TSLOWBufferFormatConverter<TSLOWIntegerSinkPin, TSLOWRealSourcePin, &RealsOfIntegers,
                                        true> {};
/// "SL real buffer" to "SL Real Matrix".
class TSLOWRealToRealMatrixFormatConverter
    : public TSLOWBufferFormatConverter<TSLOWRealSinkPin, TSLOWRealMatrixSourcePin, &MatrixOf> {};

} // namespace audio

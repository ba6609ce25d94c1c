#include "audio/signal/SignalConverters.h"

#include "audio/buffers/BlockBuffer.h"
#include "audio/buffers/IntegerBuffer.h"
#include "audio/buffers/RealBuffer.h"
#include "audio/buffers/RealMatrixBuffer.h"

namespace audio {

Ref<ISLData> BytesOf(const Ref<ISLData> &Buffer) {
    return TSLBlockBuffer::CreateUniversal(Buffer);
}

Ref<ISLData> RealsOfIntegers(const Ref<ISLData> &Buffer) {
    auto *integers = dynamic_cast<TSLIntegerBuffer *>(Buffer.get());
    if (!integers)
        RaiseIntfCastError();
    return TSLRealBuffer::CreateIntegerData(integers->Read(), integers->GetSize());
}

Ref<ISLData> MatrixOf(const Ref<ISLData> &Buffer) {
    return TSLRealMatrixBuffer::CreateUniversal(Buffer);
}

} // namespace audio

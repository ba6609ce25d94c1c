#include "audio/buffers/GenericBuffer.h"

#include "binders/Slots.h"

namespace audio {

void TSLGenericBuffer::CopyUnits(std::int32_t SrcIndex, TSLGenericBuffer &Dest,
                                 std::int32_t DestIndex, std::int32_t Count, std::uint32_t Unit,
                                 RangeCopier copier) {
    if (Count <= 0)
        return;
    if (SrcIndex < 0 || std::int64_t(SrcIndex) + Count > GetByteSize() / Unit)
        RaiseRangeError("Index out of range = %u", SrcIndex);
    if (DestIndex < 0 || std::int64_t(DestIndex) + Count > Dest.GetByteSize() / Unit)
        RaiseRangeError("Index out of range = %u", DestIndex);
    // Read first and keep that store: the destination's write entry may move it (even when the
    // destination is this buffer).
    HeldRead<std::uint8_t> source(*this);
    const std::uint8_t *from = source.get() + std::size_t(SrcIndex) * Unit;
    std::uint8_t *to = Dest.ByteModify() + std::size_t(DestIndex) * Unit;
    const std::size_t bytes = std::size_t(Count) * Unit;
    copier(from, to, Count, from < to + bytes && to < from + bytes);
}

void TSLGenericBuffer::CopyTo(std::int32_t SrcIndex, const Ref<ISLDataBuffer> &Dest,
                              std::int32_t DestIndex, std::int32_t Count) {
    if (!Dest)
        RaiseIntfCastError();
    CopyUnits(SrcIndex, *Dest, DestIndex, Count, 1,
              [](const std::uint8_t *src, std::uint8_t *dst, std::int32_t n, bool overlapping) {
                  (overlapping ? slots::misc::ippsMove_8u : slots::vector::ippsCopy_8u)(src, dst,
                                                                                        n);
              });
}

} // namespace audio

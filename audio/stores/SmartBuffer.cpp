#include "audio/stores/SmartBuffer.h"

#include "platform/rtl/Exceptions.h"

#include <algorithm>
#include <cstring>

namespace audio {

std::uint32_t RoundUpAllocationSize(std::uint64_t ASize) {
    for (int k = 2; k < 30; ++k)
        if ((std::uint64_t(1) << k) >= ASize)
            return std::uint32_t(1) << k;
    return std::uint32_t(kMaxStoreBytes);
}

std::uint32_t CheckedStoreSize(std::uint64_t ASize) {
    if (ASize > kMaxStoreBytes)
        throw platform::EOutOfMemory("Out of memory");
    return std::uint32_t(ASize);
}

void TSLSmartBuffer::AddReff(bool OwnsData) {
    std::lock_guard guard(FCriticalSection);
    if (OwnsData)
        ++FCountOwners;
    ++FCountTransports;
}

void TSLSmartBuffer::RemoveReff(bool OwnsData) {
    bool last = false;
    {
        std::lock_guard guard(FCriticalSection);
        if (OwnsData && FCountOwners > 0)
            --FCountOwners;
        if (FCountTransports <= 0)
            return;
        last = --FCountTransports == 0;
    }
    // Freed only after the lock is left: the lock lives inside the store.
    if (last)
        delete this;
}

void TSLSmartBuffer::RemoveOwnerShip() {
    std::lock_guard guard(FCriticalSection);
    if (FCountOwners > 0)
        --FCountOwners;
}

bool TSLSmartBuffer::SingleOwner() {
    std::lock_guard guard(FCriticalSection);
    return FCountOwners < 2;
}

TSLSmartBuffer *TSLSmartBuffer::Clone(bool) {
    return new TSLSmartBuffer;
}

void TSLSmartBuffer::CopyFrom(const TSLSmartBuffer &Other) {
    const std::uint32_t bytes = std::min(Other.AllocatedSize(), AllocatedSize());
    if (bytes > 0)
        std::memcpy(GetRawData(), Other.GetRawData(), bytes);
}

int TSLSmartBuffer::CountOwners() {
    std::lock_guard guard(FCriticalSection);
    return FCountOwners;
}

int TSLSmartBuffer::CountTransports() {
    std::lock_guard guard(FCriticalSection);
    return FCountTransports;
}

} // namespace audio

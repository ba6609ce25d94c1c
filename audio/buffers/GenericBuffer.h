#pragma once

// The root of the buffers: sequence stamps and the generic buffer over a store.

#include "audio/buffers/DataInterfaces.h"
#include "audio/stores/PooledObject.h"
#include "audio/stores/SmartBuffer.h"

#include <cstdint>
#include <string>

namespace audio {

class TSLGenericBuffer;

/// Sequence number of a buffer's data, kept in its store: every buffer on one store sees it,
/// and a copy made by copy-on-write starts without one.
class TSLSequenceStamp {
public:
    explicit TSLSequenceStamp(TSLGenericBuffer &AIntBuffer) : FIntBuffer(AIntBuffer) {}

    bool GetBufferNumberAvailable() const;
    void SetBufferNumberAvailable(bool AValue);
    std::int64_t GetBufferNumber() const;
    void SetBufferNumber(std::int64_t AValue);

private:
    TSLGenericBuffer &FIntBuffer;
};

/// Interface-counted buffer base; buffer objects live in pool memory like their stores, so a
/// steady stream of buffers never reaches the heap.
class TSLBasicBuffer : public platform::TInterfacedObject, public ISLData, public PooledObject {
public:
    platform::TObject *GetInstance() override { return this; }
    /// MakeCopy as ISLData.
    Ref<ISLData> MakeIntfCopy() { return MakeCopy(); }
};

/// Buffer over a shared store with copy-on-write: reading entries never copy, overwriting
/// entries unshare without keeping the data, modifying entries unshare keeping it.
class TSLGenericBuffer : public TSLBasicBuffer {
public:
    /// Attaches to ADataContainer as an owner, ASize bytes long.
    TSLGenericBuffer(TSLSmartBuffer *ADataContainer, std::uint64_t ASize);
    ~TSLGenericBuffer() override;
    void AfterConstruction() override;

    /// A generic buffer on Other's store and length.
    static Ref<TSLGenericBuffer> CreateEx(TSLGenericBuffer &Other);
    /// A generic buffer on the store of the buffer behind Other.
    static Ref<TSLGenericBuffer> CreateUniversal(const Ref<ISLData> &Other);
    /// The same from a generic buffer interface.
    static Ref<TSLGenericBuffer> CreateCopy(const Ref<ISLGenericBuffer> &Other);

    Ref<ISLData> MakeCopy() override;
    /// Takes over Other's store and length; the data is shared, not copied.
    virtual void Assign(const Ref<ISLDataBuffer> &OtherBuffer);
    /// Equal byte sizes and bytes.
    virtual bool IsEqual(const Ref<ISLDataBuffer> &Other);
    /// Copies Count bytes from SrcIndex to Dest at DestIndex; raises ERangeError outside.
    virtual void CopyTo(std::int32_t SrcIndex, const Ref<ISLDataBuffer> &Dest,
                        std::int32_t DestIndex, std::int32_t Count);

    /// Gives this buffer a store of its own when the store has other owners.
    void Unique(bool PreserveData) { MakeUnique(PreserveData); }
    /// As Unique; True when a new store was taken.
    virtual bool MakeUnique(bool PreserveData);

    /// The used length in bytes (for an audio buffer: header included).
    std::uint32_t GetCharSize() const { return FCharSize; }
    virtual std::uint32_t GetByteSize() { return FCharSize; }
    virtual std::uint32_t GetSize() { return FCharSize; }
    /// The shared data, never copied.
    virtual const std::uint8_t *ByteRead() { return FDataPtr; }
    /// The data to overwrite entirely (a copy's contents are undefined).
    virtual std::uint8_t *ByteWrite();
    /// The data to change, copied first when shared.
    virtual std::uint8_t *ByteModify();

    TSLSequenceStamp &GetSequenceStamp() { return FSequenceStamp; }

    /// Writes the raw bytes as the whole file (platform::SaveWholeFile: a failure keeps the old
    /// one).
    void SaveToFile(const std::string &AFileName);
    /// Reads exactly GetByteSize raw bytes; on a failure the buffer stays unchanged.
    void LoadFromFile(const std::string &AFileName);

    bool OwnsData() const { return FOwnsData; }
    /// Stays attached only as a transport: never forces a copy on the owners.
    void RemoveOwnerShip();
    /// The store this buffer is attached to.
    TSLSmartBuffer *DataContainer() const { return pDataContainer; }

protected:
    /// Re-derives every cached view of the store (here: the data pointer).
    virtual void ContainerChanged();
    void SetDataContainer(TSLSmartBuffer *ADataContainer) { pDataContainer = ADataContainer; }
    /// Attaches to NewStore with this buffer's ownership, then leaves the old store.
    void ExchangeContainer(TSLSmartBuffer *NewStore);
    /// CopyTo in units of Unit bytes with the given copier (Move for overlapping ranges).
    using RangeCopier = void (*)(const std::uint8_t *src, std::uint8_t *dst, std::int32_t count,
                                 bool overlapping);
    void CopyUnits(std::int32_t SrcIndex, TSLGenericBuffer &Dest, std::int32_t DestIndex,
                   std::int32_t Count, std::uint32_t Unit, RangeCopier copier);

    std::uint8_t *FDataPtr = nullptr;
    std::uint32_t FCharSize = 0;

private:
    TSLSequenceStamp FSequenceStamp{*this};
    TSLSmartBuffer *pDataContainer;
    bool FOwnsData = true;
};

/// Keeps a buffer's current store alive and remembers its read pointer, so an operation may
/// take another buffer's write entry (which can move that buffer) after reading this one.
template <class Element> class HeldRead {
public:
    explicit HeldRead(TSLGenericBuffer &buffer)
        : hold_(buffer.DataContainer()),
          data_(reinterpret_cast<const Element *>(buffer.ByteRead())) {}
    const Element *get() const { return data_; }

private:
    StoreHold hold_;
    const Element *data_;
};

} // namespace audio

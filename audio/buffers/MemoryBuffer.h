#pragma once

// Buffers over a memory store, counted in elements: fixed and resizable length.

#include "audio/buffers/GenericBuffer.h"
#include "audio/stores/SmartMemoryBuffer.h"

#include <algorithm>

namespace audio {

/// Buffer over a memory store, counted in elements of GetElementSize bytes.
class TSLMemoryBuffer : public TSLGenericBuffer {
public:
    using TSLGenericBuffer::TSLGenericBuffer;

    /// A memory buffer of ASize bytes on a new store.
    static Ref<TSLMemoryBuffer> CreateSize(std::uint32_t ASize);
    /// A memory buffer on Other's store and length.
    static Ref<TSLMemoryBuffer> CreateEx(TSLMemoryBuffer &Other);
    Ref<ISLData> MakeCopy() override;

    std::uint32_t GetSize() override { return FCharSize / GetElementSize(); }

protected:
    /// A new memory store for ASize elements.
    virtual TSLSmartBuffer *NewDataContainer(std::uint32_t ASize);
    /// New length of Size elements: a shorter one keeps the store when preserving, a longer one
    /// grows in place for a sole owner with room, anything else takes a new store (the old
    /// data copied when preserving). Raises EOutOfMemory, unchanged, beyond the largest block.
    void ChangeLength(std::uint64_t Size, bool PreserveData);
    virtual std::uint32_t GetElementSize() { return 1; }
};

/// Memory buffer that can change its length.
class TSLLinearMemoryBuffer : public TSLMemoryBuffer {
public:
    using TSLMemoryBuffer::TSLMemoryBuffer;

    /// New length in elements (see ChangeLength); the same length changes nothing.
    virtual void Resize(std::uint32_t Size, bool PreserveData);
};

/// Element access and constructors shared by the typed linear buffers; Derived is the buffer
/// class, Element its element type.
template <class Derived, class Element> class TSLTypedBuffer : public TSLLinearMemoryBuffer {
public:
    using TSLLinearMemoryBuffer::TSLLinearMemoryBuffer;

    /// An empty buffer (its store holds 4 bytes).
    static Ref<Derived> Create() { return CreateSize(0); }
    /// ASize elements with undefined contents.
    static Ref<Derived> CreateSize(std::uint32_t ASize) {
        const std::uint64_t bytes = std::uint64_t(ASize) * sizeof(Element);
        return platform::MakeRef<Derived>(new TSLSmartMemoryBuffer(bytes), bytes);
    }
    /// ASize elements copied from AData.
    static Ref<Derived> CreateData(const Element *AData, std::uint32_t ASize) {
        const std::uint64_t bytes = std::uint64_t(ASize) * sizeof(Element);
        return platform::MakeRef<Derived>(new TSLSmartMemoryBuffer(AData, bytes), bytes);
    }
    /// ASize elements all set to AValue.
    template <class Value>
    static Ref<Derived> CreateValue(const Value &AValue, std::uint32_t ASize) {
        Ref<Derived> buffer = CreateSize(ASize);
        buffer->SetValue(AValue);
        return buffer;
    }
    /// A buffer on Other's store and length.
    static Ref<Derived> CreateEx(TSLGenericBuffer &Other) {
        return platform::MakeRef<Derived>(Other.DataContainer(), Other.GetCharSize());
    }
    /// A buffer on the store and length of the buffer behind Other.
    static Ref<Derived> CreateUniversal(const Ref<ISLData> &Other) {
        return CreateEx(GenericBufferOf(Other));
    }
    /// The same from a buffer of this class.
    static Ref<Derived> CreateCopy(const Ref<Derived> &Other) { return CreateUniversal(Other); }

    Ref<ISLData> MakeCopy() override { return CreateEx(*this); }

    /// The shared elements, never copied.
    const Element *Read() { return reinterpret_cast<const Element *>(ByteRead()); }
    /// The elements to overwrite entirely.
    Element *Write() { return reinterpret_cast<Element *>(ByteWrite()); }
    /// The elements to change, copied first when shared.
    Element *Modify() { return reinterpret_cast<Element *>(ByteModify()); }

    /// Element Index; raises ERangeError outside the buffer.
    Element GetItem(std::int32_t Index) {
        CheckIndex(Index);
        return Read()[Index];
    }
    /// Unshares (keeping the data), then sets element Index; raises ERangeError outside.
    void SetItem(std::int32_t Index, const Element &Value) {
        Unique(true);
        CheckIndex(Index);
        Modify()[Index] = Value;
    }

    /// Equal only to a buffer of the same class with the same bytes.
    bool IsEqual(const Ref<ISLDataBuffer> &Other) override {
        return dynamic_cast<Derived *>(Other.get()) && TSLGenericBuffer::IsEqual(Other);
    }

protected:
    std::uint32_t GetElementSize() override { return sizeof(Element); }
    /// Own element count.
    std::int32_t N() { return std::int32_t(GetSize()); }
    /// Elements shared with another buffer.
    std::int32_t Common(TSLGenericBuffer &Other) {
        return std::int32_t(std::min(GetSize(), Other.GetSize()));
    }

private:
    void CheckIndex(std::int32_t Index) {
        if (Index < 0 || std::uint32_t(Index) >= GetSize())
            RaiseRangeError("Index out of range = %u", Index);
    }
};

} // namespace audio

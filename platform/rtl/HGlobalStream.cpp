#include "platform/rtl/ComStream.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// An IStream over a global block that grows the block as it is written past its end.
class THGlobalStream : public TInterfacedObject, public IStream {
public:
    THGlobalStream(HGLOBAL block, bool deleteOnRelease)
        : block_(block), deleteOnRelease_(deleteOnRelease), size_(GlobalSize(block)) {}
    ~THGlobalStream() override {
        if (deleteOnRelease_)
            GlobalFree(block_);
    }

    HRESULT Read(void *buffer, uint32_t count, uint32_t *read) override {
        if (!buffer && count)
            return STG_E_INVALIDPOINTER;
        const uint64_t n = position_ < size_ ? std::min<uint64_t>(count, size_ - position_) : 0;
        if (n) {
            const auto *bytes = static_cast<const uint8_t *>(GlobalLock(block_));
            if (!bytes)
                return STG_E_READFAULT;
            std::memcpy(buffer, bytes + position_, size_t(n));
            GlobalUnlock(block_);
        }
        position_ += n;
        if (read)
            *read = uint32_t(n);
        return S_OK;
    }

    HRESULT Write(const void *buffer, uint32_t count, uint32_t *written) override {
        if (written)
            *written = 0;
        if (!buffer && count)
            return STG_E_INVALIDPOINTER;
        if (!count)
            return S_OK;
        if (position_ + count > size_) {
            const HRESULT grown = SetSize(position_ + count);
            if (grown != S_OK)
                return grown;
        }
        auto *bytes = static_cast<uint8_t *>(GlobalLock(block_));
        if (!bytes)
            return STG_E_WRITEFAULT;
        std::memcpy(bytes + position_, buffer, count);
        GlobalUnlock(block_);
        position_ += count;
        if (written)
            *written = count;
        return S_OK;
    }

    HRESULT Seek(int64_t move, uint32_t origin, uint64_t *newPosition) override {
        if (origin > STREAM_SEEK_END)
            return STG_E_INVALIDFUNCTION;
        const int64_t base = origin == STREAM_SEEK_SET   ? 0
                             : origin == STREAM_SEEK_CUR ? int64_t(position_)
                                                         : int64_t(size_);
        if (move < -base || move > INT32_MAX - base)
            return STG_E_INVALIDFUNCTION;
        position_ = uint64_t(base + move);
        if (newPosition)
            *newPosition = position_;
        return S_OK;
    }

    HRESULT SetSize(uint64_t size) override {
        if (size > uint64_t(INT32_MAX))
            return STG_E_MEDIUMFULL;
        const size_t capacity = GlobalSize(block_);
        if (size > capacity) {
            // Grow geometrically, so writing a byte at a time stays linear.
            const size_t wanted = std::min<size_t>(std::max<size_t>(size, capacity * 2), INT32_MAX);
            if (!GlobalReAlloc(block_, wanted, GMEM_MOVEABLE) &&
                !GlobalReAlloc(block_, size_t(size), GMEM_MOVEABLE))
                return E_OUTOFMEMORY;
        }
        size_ = size;
        return S_OK;
    }

    HRESULT Stat(STATSTG *status, uint32_t) override {
        if (!status)
            return STG_E_INVALIDPOINTER;
        *status = STATSTG{nullptr, STGTY_STREAM, size_};
        return S_OK;
    }

private:
    HGLOBAL block_;
    bool deleteOnRelease_;
    uint64_t size_;
    uint64_t position_ = 0;
};

} // namespace

HRESULT CreateStreamOnHGlobal(HGLOBAL block, bool deleteOnRelease, Ref<IStream> &stream) {
    stream.reset();
    if (!block) {
        block = GlobalAlloc(GMEM_MOVEABLE, 0);
        if (!block)
            return E_OUTOFMEMORY;
    } else if (!GlobalLock(block)) {
        return E_INVALIDARG;
    } else {
        GlobalUnlock(block);
    }
    stream = Ref<IStream>(Create<THGlobalStream>(block, deleteOnRelease));
    return S_OK;
}

} // namespace platform

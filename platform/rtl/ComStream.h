// The COM stream interface, its result codes and status record, and a stream on a global block.
#pragma once

#include "platform/rtl/GlobalMemory.h"
#include "platform/rtl/Interfaces.h"

#include <cstdint>

namespace platform {

/// COM result codes the streams return.
using HRESULT = int32_t;
constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_OUTOFMEMORY = HRESULT(0x8007000E);
constexpr HRESULT E_INVALIDARG = HRESULT(0x80070057);
constexpr HRESULT STG_E_INVALIDFUNCTION = HRESULT(0x80030001);
constexpr HRESULT STG_E_INVALIDPOINTER = HRESULT(0x80030009);
constexpr HRESULT STG_E_MEDIUMFULL = HRESULT(0x80030070);
constexpr HRESULT STG_E_READFAULT = HRESULT(0x8003001E);
constexpr HRESULT STG_E_WRITEFAULT = HRESULT(0x8003001D);

/// Seek origins of IStream::Seek.
enum : uint32_t { STREAM_SEEK_SET = 0, STREAM_SEEK_CUR = 1, STREAM_SEEK_END = 2 };
/// Stat flags: with STATFLAG_NONAME no name is returned.
enum : uint32_t { STATFLAG_DEFAULT = 0, STATFLAG_NONAME = 1 };
/// Storage types of STATSTG::type.
enum : uint32_t { STGTY_STREAM = 2 };

/// What IStream::Stat reports. Our streams have no names: pwcsName is always null.
struct STATSTG {
    char16_t *pwcsName = nullptr;
    uint32_t type = STGTY_STREAM;
    uint64_t cbSize = 0;
};

/// A COM byte stream, as image decoders and encoders take it.
class IStream : public virtual IInterface {
public:
    /// Reads up to `count` bytes; `read` (may be null) gets the number read.
    virtual HRESULT Read(void *buffer, uint32_t count, uint32_t *read) = 0;
    /// Writes `count` bytes; `written` (may be null) gets the number written.
    virtual HRESULT Write(const void *buffer, uint32_t count, uint32_t *written) = 0;
    /// Moves the position; `newPosition` (may be null) gets it.
    virtual HRESULT Seek(int64_t move, uint32_t origin, uint64_t *newPosition) = 0;
    /// Grows or cuts the stream.
    virtual HRESULT SetSize(uint64_t size) = 0;
    /// The stream's size and type.
    virtual HRESULT Stat(STATSTG *status, uint32_t flags) = 0;
};

/// A stream over a global memory block (a new one when `block` is null); with `deleteOnRelease`
/// the block is freed with the stream's last reference. E_OUTOFMEMORY when no block can be had.
HRESULT CreateStreamOnHGlobal(HGLOBAL block, bool deleteOnRelease, Ref<IStream> &stream);

} // namespace platform

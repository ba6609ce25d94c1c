// Adapters that present a class-library stream as a COM stream.
#pragma once

#include "platform/rtl/ComStream.h"
#include "platform/rtl/Stream.h"

namespace platform {

/// Whether an adapter frees its stream when it goes.
enum TStreamOwnership { soReference, soOwned };

/// A TStream seen as an IStream; failures of the stream become result codes.
class TStreamAdapter : public TInterfacedObject, public IStream {
public:
    TStreamAdapter(TStream *stream, TStreamOwnership ownership = soReference)
        : stream_(stream), ownership_(ownership) {}
    ~TStreamAdapter() override;

    HRESULT Read(void *buffer, uint32_t count, uint32_t *read) override;
    HRESULT Write(const void *buffer, uint32_t count, uint32_t *written) override;
    HRESULT Seek(int64_t move, uint32_t origin, uint64_t *newPosition) override;
    HRESULT SetSize(uint64_t size) override;
    HRESULT Stat(STATSTG *status, uint32_t flags) override;

    TStream *Stream() const { return stream_; }

private:
    TStream *stream_;
    TStreamOwnership ownership_;
};

/// The adapter handed to image decoders: its Stat never reports a name.
class TFixedStreamAdapter : public TStreamAdapter {
public:
    using TStreamAdapter::TStreamAdapter;
    HRESULT Stat(STATSTG *status, uint32_t flags) override;
};

} // namespace platform

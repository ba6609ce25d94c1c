#include "platform/rtl/StreamAdapter.h"

namespace platform {
namespace {

// Runs a stream operation; an exception from the stream becomes `failure`.
template <class F> HRESULT Guarded(HRESULT failure, F &&operation) {
    try {
        return operation();
    } catch (const std::exception &) {
        return failure;
    }
}

} // namespace

TStreamAdapter::~TStreamAdapter() {
    if (ownership_ == soOwned)
        Free(stream_);
}

HRESULT TStreamAdapter::Read(void *buffer, uint32_t count, uint32_t *read) {
    if (read)
        *read = 0;
    if (!buffer && count)
        return STG_E_INVALIDPOINTER;
    return Guarded(STG_E_READFAULT, [&] {
        const int64_t n = stream_->Read(buffer, count);
        if (read)
            *read = uint32_t(n);
        return S_OK;
    });
}

HRESULT TStreamAdapter::Write(const void *buffer, uint32_t count, uint32_t *written) {
    if (written)
        *written = 0;
    if (!buffer && count)
        return STG_E_INVALIDPOINTER;
    return Guarded(STG_E_WRITEFAULT, [&] {
        const int64_t n = stream_->Write(buffer, count);
        if (written)
            *written = uint32_t(n);
        return n == count ? S_OK : STG_E_MEDIUMFULL;
    });
}

HRESULT TStreamAdapter::Seek(int64_t move, uint32_t origin, uint64_t *newPosition) {
    if (origin > STREAM_SEEK_END)
        return STG_E_INVALIDFUNCTION;
    return Guarded(STG_E_INVALIDFUNCTION, [&] {
        // A stream may take a position before its start; a COM stream refuses it and stays.
        const int64_t before = stream_->Position();
        const int64_t position = stream_->Seek(move, TSeekOrigin(origin));
        if (position < 0) {
            stream_->SetPosition(before);
            return STG_E_INVALIDFUNCTION;
        }
        if (newPosition)
            *newPosition = uint64_t(position);
        return S_OK;
    });
}

HRESULT TStreamAdapter::SetSize(uint64_t size) {
    return Guarded(E_OUTOFMEMORY, [&] {
        stream_->SetSize(int64_t(size));
        return S_OK;
    });
}

HRESULT TStreamAdapter::Stat(STATSTG *status, uint32_t) {
    if (!status)
        return STG_E_INVALIDPOINTER;
    return Guarded(STG_E_INVALIDFUNCTION, [&] {
        *status = STATSTG{nullptr, STGTY_STREAM, uint64_t(stream_->Size())};
        return S_OK;
    });
}

HRESULT TFixedStreamAdapter::Stat(STATSTG *status, uint32_t flags) {
    const HRESULT result = TStreamAdapter::Stat(status, flags);
    if (result == S_OK)
        status->pwcsName = nullptr;
    return result;
}

} // namespace platform

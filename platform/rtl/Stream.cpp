#include "platform/rtl/Stream.h"

#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"

#include <algorithm>
#include <string>

namespace platform {

int64_t TStream::Size() {
    const int64_t position = Seek(0, soCurrent);
    const int64_t size = Seek(0, soEnd);
    Seek(position, soBeginning);
    return size;
}

void TStream::SetSize(int64_t) {
    throw EStreamError("Stream size cannot be changed");
}

void TStream::ReadBuffer(void *buffer, int64_t count) {
    if (count != 0 && Read(buffer, count) != count)
        throw EReadError("Stream read error");
}

void TStream::WriteBuffer(const void *buffer, int64_t count) {
    if (count != 0 && Write(buffer, count) != count)
        throw EWriteError("Stream write error");
}

int64_t TStream::CopyFrom(TStream &source, int64_t count) {
    if (count == 0) {
        source.SetPosition(0);
        count = source.Size();
    }
    constexpr int64_t kChunk = 64 * 1024;
    uint8_t buffer[kChunk];
    for (int64_t left = count; left > 0;) {
        const int64_t n = std::min(left, kChunk);
        source.ReadBuffer(buffer, n);
        WriteBuffer(buffer, n);
        left -= n;
    }
    return count;
}

void TStream::WriteComponent(TComponent &instance) {
    const std::string text = WriteComponentText(instance);
    WriteBuffer(text.data(), int64_t(text.size()));
}

void TStream::ReadComponent(TComponent &instance) {
    const int64_t left = Size() - Position();
    std::string text(size_t(std::max<int64_t>(left, 0)), '\0');
    ReadBuffer(text.data(), int64_t(text.size()));
    LoadForm(instance, text);
}

} // namespace platform

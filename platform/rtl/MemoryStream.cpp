#include "platform/rtl/MemoryStream.h"

#include "platform/rtl/FileStream.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace platform {
namespace {

// The largest memory stream: sizes stay within a signed 32-bit count, as the drawing layer's
// global blocks and form data do.
constexpr int64_t kMaxSize = INT32_MAX;

} // namespace

int64_t TMemoryStream::Read(void *buffer, int64_t count) {
    if (position_ < 0)
        return 0;
    const int64_t n = std::clamp<int64_t>(Size() - position_, 0, std::max<int64_t>(count, 0));
    if (n > 0)
        std::memcpy(buffer, data_.data() + position_, size_t(n));
    position_ += n;
    return n;
}

int64_t TMemoryStream::Write(const void *buffer, int64_t count) {
    if (count <= 0 || position_ < 0)
        return 0;
    if (position_ + count > kMaxSize)
        return 0;
    if (position_ + count > Size())
        SetSize(position_ + count);
    std::memcpy(data_.data() + position_, buffer, size_t(count));
    position_ += count;
    return count;
}

int64_t TMemoryStream::Seek(int64_t offset, TSeekOrigin origin) {
    const int64_t base = origin == soBeginning ? 0 : origin == soCurrent ? position_ : Size();
    position_ = base + offset;
    return position_;
}

void TMemoryStream::SetSize(int64_t size) {
    if (size < 0 || size > kMaxSize)
        throw EStreamError("Invalid memory stream size " + std::to_string(size));
    try {
        data_.resize(size_t(size));
    } catch (const std::bad_alloc &) {
        throw EOutOfMemory("Out of memory while expanding memory stream");
    }
    position_ = std::min(position_, size);
}

void TMemoryStream::Clear() {
    data_.clear();
    position_ = 0;
}

void TMemoryStream::LoadFromStream(TStream &stream) {
    stream.SetPosition(0);
    const int64_t size = stream.Size();
    SetSize(size);
    stream.ReadBuffer(data_.data(), size);
    position_ = 0;
}

void TMemoryStream::SaveToStream(TStream &stream) {
    stream.WriteBuffer(data_.data(), Size());
}

void TMemoryStream::LoadFromFile(const std::string &fileName) {
    TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(file);
}

void TMemoryStream::SaveToFile(const std::string &fileName) {
    SaveWholeFile(fileName, data_.data(), size_t(Size()));
}

} // namespace platform

// A stream held in memory.
#pragma once

#include "platform/rtl/Stream.h"

#include <string>
#include <vector>

namespace platform {

/// A stream of bytes in memory that grows as it is written.
class TMemoryStream : public TStream {
public:
    int64_t Read(void *buffer, int64_t count) override;
    int64_t Write(const void *buffer, int64_t count) override;
    /// Moves the position anywhere, before the start too: reading and writing there do nothing.
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;
    int64_t Size() override { return int64_t(data_.size()); }
    /// Grows (with zeros) or cuts the stream; the position stays unless past the new end.
    void SetSize(int64_t size) override;

    /// The held bytes.
    uint8_t *Memory() { return data_.data(); }
    const std::vector<uint8_t> &Bytes() const { return data_; }
    /// Empties the stream.
    void Clear();
    /// Replaces the content with the whole of another stream; the position goes to 0.
    void LoadFromStream(TStream &stream);
    /// Writes the whole content to another stream.
    void SaveToStream(TStream &stream);
    /// Replaces the content with a file's bytes; raises EFOpenError naming the file.
    void LoadFromFile(const std::string &fileName);
    /// Makes the content the whole file (SaveWholeFile: a failure keeps the old one); raises
    /// EFCreateError naming the file, or EWriteError when the bytes do not fit.
    void SaveToFile(const std::string &fileName);

private:
    std::vector<uint8_t> data_;
    int64_t position_ = 0;
};

} // namespace platform

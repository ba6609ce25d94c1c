// A stream over a file, and the open modes of files.
#pragma once

#include "platform/rtl/Stream.h"

#include <cstddef>
#include <string>

namespace platform {

/// Open modes: one access mode, optionally or-ed with a share mode (accepted, not enforced).
enum : uint16_t {
    fmOpenRead = 0x0000,
    fmOpenWrite = 0x0001,
    fmOpenReadWrite = 0x0002,
    fmShareExclusive = 0x0010,
    fmShareDenyWrite = 0x0020,
    fmShareDenyRead = 0x0030,
    fmShareDenyNone = 0x0040,
    fmCreate = 0xFF00, // a new, empty file, opened for reading and writing (share modes may join)
};

/// A stream over a file opened by name.
class TFileStream : public TStream {
public:
    /// Opens (or with fmCreate creates) the file; raises EFOpenError "Cannot open file "<full
    /// name>". <reason>" or EFCreateError "Cannot create file ...".
    TFileStream(const std::string &fileName, uint16_t mode);
    ~TFileStream() override;

    int64_t Read(void *buffer, int64_t count) override;
    /// Writes; returns the bytes written, fewer on a failure (a full disk), which WriteBuffer
    /// raises as EWriteError.
    int64_t Write(const void *buffer, int64_t count) override;
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;
    /// Ends the file at `size` and moves the position there.
    void SetSize(int64_t size) override;

    const std::string &FileName() const { return fileName_; }

private:
    std::string fileName_;
    int fd_ = -1;
};

/// Makes `size` bytes at `data` the whole content of the file through WriteWholeFile (a failure
/// leaves the old file as it was; the file's rights, links and owner stand), raising as a file
/// stream made for the save would: EWriteError "Stream write error" when the bytes did not fit
/// (a full disk, a file size limit), EFCreateError "Cannot create file "<full name>". <reason>"
/// for any other failure.
void SaveWholeFile(const std::string &fileName, const void *data, size_t size);

} // namespace platform

// Untyped files read and written in blocks of records, opened in the process-wide FileMode.
#pragma once

#include "platform/rtl/Exceptions.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace platform {

/// A file operation failed; ErrorCode is the platform's I/O error number (2 file not found,
/// 5 access denied, 100 read past the end, 101 write failed, 103 file not open).
class EInOutError : public Exception {
public:
    EInOutError(const std::string &message, int errorCode)
        : Exception(message), errorCode_(errorCode) {}
    int ErrorCode() const { return errorCode_; }

private:
    int errorCode_;
};

/// The access mode in which Reset opens untyped files (fmOpenRead, fmOpenWrite or
/// fmOpenReadWrite), for the whole process; fmOpenReadWrite at start.
inline std::atomic<uint16_t> FileMode{0x0002};

/// An untyped file: assigned a name, opened with Reset or Rewrite, read and written in records.
class TUntypedFile {
public:
    /// Assigns the file name; nothing is opened yet.
    explicit TUntypedFile(std::string fileName) : fileName_(std::move(fileName)) {}
    ~TUntypedFile();
    TUntypedFile(const TUntypedFile &) = delete;
    TUntypedFile &operator=(const TUntypedFile &) = delete;

    /// Opens the existing file in the current FileMode with records of `recordSize` bytes.
    void Reset(int recordSize = 128);
    /// Creates (or empties) the file for writing.
    void Rewrite(int recordSize = 128);
    /// Reads up to `count` records; returns the whole records read.
    int64_t BlockRead(void *buffer, int64_t count);
    /// Reads exactly `count` records; raises EInOutError 100 when the file ends first.
    void BlockReadAll(void *buffer, int64_t count);
    /// Writes `count` records; raises EInOutError 101 when not all are written.
    void BlockWrite(const void *buffer, int64_t count);
    /// Moves to a record number.
    void Seek(int64_t record);
    /// The size in records.
    int64_t FileSize() const;
    bool Eof() const;
    /// Closes the file (also done when the object goes).
    void Close();

private:
    void Open(int flags, int recordSize);
    int Descriptor() const;
    // Bytes of a record count; raises for a negative count or one beyond 2 GiB.
    int64_t ByteCount(int64_t records) const;

    std::string fileName_;
    int fd_ = -1;
    int64_t recordSize_ = 128;
};

} // namespace platform

// The stream base class: reading, writing and seeking bytes, and copying between streams.
#pragma once

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Object.h"

#include <cstdint>

namespace platform {

class TComponent;

/// Where a Seek offset counts from.
enum TSeekOrigin { soBeginning, soCurrent, soEnd };

/// A file could not be opened.
PLATFORM_EXCEPTION(EFOpenError, EStreamError);
/// A file could not be created.
PLATFORM_EXCEPTION(EFCreateError, EStreamError);

/// A sequence of bytes with a position: memory, a file, a global memory block.
class TStream : public TObject {
public:
    /// Reads up to `count` bytes at the position; returns how many were read.
    virtual int64_t Read(void *buffer, int64_t count) = 0;
    /// Writes up to `count` bytes at the position; returns how many were written.
    virtual int64_t Write(const void *buffer, int64_t count) = 0;
    /// Moves the position; returns the new one, or -1 when the stream cannot move there.
    virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;

    int64_t Position() { return Seek(0, soCurrent); }
    void SetPosition(int64_t position) { Seek(position, soBeginning); }
    /// The number of bytes held.
    virtual int64_t Size();
    /// Grows or cuts the stream; the base raises EStreamError.
    virtual void SetSize(int64_t size);

    /// Reads exactly `count` bytes; raises EReadError "Stream read error" when fewer are there.
    void ReadBuffer(void *buffer, int64_t count);
    /// Writes exactly `count` bytes; raises EWriteError "Stream write error" otherwise.
    void WriteBuffer(const void *buffer, int64_t count);
    /// Copies `count` bytes from the source's position, or with 0 the whole source from its start;
    /// returns the number copied. Raises EReadError when the source ends early.
    int64_t CopyFrom(TStream &source, int64_t count);

    /// Writes the component stream (form text) of a component at the position.
    void WriteComponent(TComponent &instance);
    /// Reads a component stream from the position to the end into an existing component: the
    /// properties present are set through their writers, the others keep their values.
    void ReadComponent(TComponent &instance);
};

} // namespace platform

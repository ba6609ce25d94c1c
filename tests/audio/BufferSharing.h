#pragma once

// A check of copy-on-write: whether an operation on a buffer leaves a shared copy untouched.

#include "audio/buffers/GenericBuffer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace audio {

/// Runs `operation` on `a` while `b = a.MakeCopy()` shares its store, and checks whether `a`
/// left the shared store (a copy was taken), that `b` still sees the old bytes and that `a`'s
/// data pointer lies in its current store.
template <class Buffer>
void ExpectSharing(const Ref<Buffer> &a, const std::function<void(Buffer &)> &operation,
                   bool expectCopy, const std::string &label) {
    Ref<Buffer> b = a->MakeCopy().template As<Buffer>();
    ASSERT_TRUE(b);
    const std::string before(reinterpret_cast<const char *>(b->ByteRead()), b->GetByteSize());
    operation(*a);
    EXPECT_EQ(a->ByteRead() != b->ByteRead(), expectCopy) << label;
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(b->ByteRead()), b->GetByteSize()), before)
        << label << ": the other owner's data changed";
    // The data pointer always lies inside the buffer's current store.
    const std::uint8_t *store = a->DataContainer()->GetRawData();
    EXPECT_TRUE(a->ByteRead() >= store &&
                a->ByteRead() + a->GetByteSize() <= store + a->DataContainer()->AllocatedSize())
        << label;
}

} // namespace audio

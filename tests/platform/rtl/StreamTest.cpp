#include "platform/rtl/ComStream.h"
#include "platform/rtl/FileStream.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/StreamAdapter.h"
#include "platform/rtl/UntypedFile.h"
#include "tests/support/FileSizeLimit.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <numeric>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace platform;

namespace {

std::vector<uint8_t> Pattern(size_t n) {
    std::vector<uint8_t> bytes(n);
    std::iota(bytes.begin(), bytes.end(), uint8_t(1));
    return bytes;
}

// A scratch directory removed with the test.
class StreamFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("sv_stream_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        FileMode = fmOpenReadWrite;
        std::filesystem::remove_all(dir_);
    }
    std::string Path(const char *name) const { return (dir_ / name).string(); }
    std::filesystem::path dir_;
};

} // namespace

TEST(MemoryStream, ReadWriteSeekSizeAndCopy) {
    const auto bytes = Pattern(200'000);
    TMemoryStream a;
    a.WriteBuffer(bytes.data(), int64_t(bytes.size()));
    EXPECT_EQ(200'000, a.Size());
    EXPECT_EQ(200'000, a.Position());
    a.Seek(-10, soEnd);
    uint8_t tail[20];
    EXPECT_EQ(10, a.Read(tail, 20)); // a short read at the end, no error
    EXPECT_EQ(bytes[199'990], tail[0]);
    EXPECT_THROW(a.ReadBuffer(tail, 1), EReadError);

    TMemoryStream b;
    EXPECT_EQ(200'000, b.CopyFrom(a, 0)); // the whole source from its start
    EXPECT_EQ(bytes, b.Bytes());
    a.SetPosition(100);
    TMemoryStream c;
    EXPECT_EQ(50, c.CopyFrom(a, 50));
    EXPECT_EQ(0, std::memcmp(c.Memory(), bytes.data() + 100, 50));
    a.SetPosition(199'990);
    EXPECT_THROW(c.CopyFrom(a, 11), EReadError);

    c.Seek(10, soEnd); // writing past the end fills the gap with zeros
    c.WriteBuffer("x", 1);
    EXPECT_EQ(61, c.Size());
    EXPECT_EQ(0, c.Bytes()[55]);
    c.SetSize(5);
    EXPECT_EQ(5, c.Position());
    EXPECT_THROW(c.SetSize(-1), EStreamError);
    EXPECT_THROW(c.SetSize(int64_t(1) << 40), EStreamError);
}

TEST(MemoryStream, APositionBeforeTheStartReadsAndWritesNothing) {
    TMemoryStream m;
    m.WriteBuffer("abcd", 4);
    const std::pair<int64_t, TSeekOrigin> moves[] = {
        {-1, soBeginning}, {-6, soEnd}, {-3, soCurrent}};
    for (const auto &[offset, origin] : moves) {
        m.SetPosition(1);
        const int64_t position = m.Seek(offset, origin);
        EXPECT_GT(0, position) << offset;
        EXPECT_EQ(position, m.Position());
        char c = 0;
        EXPECT_EQ(0, m.Read(&c, 1));
        EXPECT_EQ(0, m.Write("x", 1));
        EXPECT_THROW(m.ReadBuffer(&c, 1), EReadError);
        EXPECT_EQ(4, m.Size());
    }
    EXPECT_EQ(1, m.Seek(3, soCurrent)); // from -2
    EXPECT_EQ("abcd", std::string(m.Bytes().begin(), m.Bytes().end()));
}

TEST_F(StreamFiles, FileSeekBeforeTheStartAnswersMinusOneAndStays) {
    TFileStream f(Path("a.bin"), fmCreate);
    f.WriteBuffer("abcd", 4);
    f.SetPosition(2);
    EXPECT_EQ(-1, f.Seek(-1, soBeginning));
    EXPECT_EQ(-1, f.Seek(-3, soCurrent));
    EXPECT_EQ(2, f.Position());
}

TEST_F(StreamFiles, FileRoundTripAndOpenErrorsNameTheFile) {
    const auto bytes = Pattern(5000);
    TMemoryStream m;
    m.WriteBuffer(bytes.data(), 5000);
    m.SaveToFile(Path("a.bin"));
    TMemoryStream back;
    back.LoadFromFile(Path("a.bin"));
    EXPECT_EQ(bytes, back.Bytes());
    {
        TFileStream f(Path("a.bin"), fmOpenReadWrite);
        f.Seek(4990, soBeginning);
        f.WriteBuffer("end", 3);
        f.SetSize(4993);
        EXPECT_EQ(4993, f.Size());
    }
    const struct {
        std::string name;
        uint16_t mode;
    } failures[] = {{Path("missing.bin"), fmOpenRead},
                    {dir_.string(), fmOpenRead},
                    {Path("no/such/dir.bin"), fmCreate}};
    for (const auto &f : failures) {
        try {
            TFileStream stream(f.name, f.mode);
            ADD_FAILURE() << f.name;
        } catch (const EStreamError &e) {
            EXPECT_NE(std::string::npos, e.Message().find("\"" + f.name + "\"")) << e.Message();
        }
    }
    EXPECT_THROW(TFileStream(Path("missing.bin"), fmOpenRead), EFOpenError);
    EXPECT_THROW(TFileStream(Path("x/y.bin"), fmCreate), EFCreateError);
}

TEST_F(StreamFiles, FullDiskWritesNothingAndWriteBufferRaises) {
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP();
    TFileStream f("/dev/full", fmOpenWrite);
    EXPECT_EQ(0, f.Write("abc", 3)); // Write reports the count, it does not raise
    try {
        f.WriteBuffer("abc", 3);
        ADD_FAILURE();
    } catch (const EWriteError &e) {
        EXPECT_EQ("Stream write error", e.Message());
    }
}

TEST_F(StreamFiles, ASaveThatFailsRaisesByItsCauseAndKeepsTheOldFile) {
    const std::vector<uint8_t> old = Pattern(3000), later = Pattern(64 * 1024);
    TMemoryStream stream;
    stream.WriteBuffer(old.data(), int64_t(old.size()));
    stream.SaveToFile(Path("kept.bin"));
    stream.Clear();
    stream.WriteBuffer(later.data(), int64_t(later.size()));
    enum Raised { kNothing, kWrite, kCreate, kOther };
    const struct {
        std::string name;
        uint64_t sizeLimit; // past it the disk is "full"; 0: none
        Raised raised;
    } cases[] = {{Path("kept.bin"), 4096, kWrite}, {Path("none/kept.bin"), 0, kCreate}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto save = [&] {
            try {
                stream.SaveToFile(c.name);
                return kNothing;
            } catch (const EWriteError &) {
                return kWrite;
            } catch (const EFCreateError &e) {
                return e.Message().find("\"" + c.name + "\"") == std::string::npos ? kOther
                                                                                   : kCreate;
            } catch (...) {
                return kOther;
            }
        };
        EXPECT_EQ(c.raised, c.sizeLimit ? Raised(RunWithFileSizeLimit(c.sizeLimit, save)) : save());
        TMemoryStream back;
        back.LoadFromFile(Path("kept.bin"));
        EXPECT_TRUE(old == back.Bytes()) << "the old file changed";
    }
}

TEST_F(StreamFiles, CreateTakesShareModes) {
    for (const uint16_t share : {fmShareExclusive, fmShareDenyWrite, fmShareDenyNone}) {
        {
            TFileStream old(Path("a.bin"), fmCreate);
            old.WriteBuffer("old", 3);
        }
        TFileStream f(Path("a.bin"), fmCreate | share);
        EXPECT_EQ(0, f.Size()) << share; // emptied, not opened for reading
        f.WriteBuffer("new", 3);
    }
}

TEST_F(StreamFiles, SetSizeMovesThePositionToTheNewEnd) {
    TFileStream f(Path("a.bin"), fmCreate);
    f.SetSize(10);
    EXPECT_EQ(10, f.Position());
    f.SetPosition(4);
    f.SetSize(2);
    EXPECT_EQ(2, f.Position());
    f.SetPosition(1);
    f.SetSize(8);
    EXPECT_EQ(8, f.Position());
}

TEST_F(StreamFiles, OpenErrorsNameTheExpandedFile) {
    std::filesystem::create_directory(dir_ / "sub");
    const struct {
        std::string given, shown;
        uint16_t mode;
    } cases[] = {
        {Path("sub/../missing.bin"), Path("missing.bin"), fmOpenRead},
        {"sv-no-such-file.bin", (std::filesystem::current_path() / "sv-no-such-file.bin").string(),
         fmOpenReadWrite},
        {Path("sub/./none/x.bin"), Path("sub/none/x.bin"), fmCreate},
    };
    for (const auto &c : cases) {
        try {
            TFileStream f(c.given, c.mode);
            ADD_FAILURE() << c.given;
        } catch (const EStreamError &e) {
            const std::string kind = c.mode == fmCreate ? "create" : "open";
            EXPECT_EQ(0u, e.Message().find("Cannot " + kind + " file \"" + c.shown + "\". "))
                << e.Message();
        }
    }
}

TEST_F(StreamFiles, UntypedFilesUseTheProcessFileMode) {
    TUntypedFile out(Path("u.bin"));
    out.Rewrite(1);
    const auto bytes = Pattern(10);
    out.BlockWrite(bytes.data(), 10);
    out.Close();

    FileMode = fmOpenRead;
    TUntypedFile in(Path("u.bin"));
    in.Reset(1);
    uint8_t buffer[16];
    EXPECT_EQ(10, in.FileSize());
    EXPECT_EQ(4, in.BlockRead(buffer, 4));
    EXPECT_EQ(6, in.BlockRead(buffer, 16)); // a short read reports what came
    EXPECT_TRUE(in.Eof());
    in.Seek(0);
    EXPECT_THROW(in.BlockReadAll(buffer, 11), EInOutError);
    EXPECT_THROW(in.BlockWrite(buffer, 1), EInOutError); // opened read-only
    in.Close();
    EXPECT_THROW(in.BlockRead(buffer, 1), EInOutError);

    TUntypedFile missing(Path("none.bin"));
    try {
        missing.Reset(1);
        ADD_FAILURE();
    } catch (const EInOutError &e) {
        EXPECT_EQ(2, e.ErrorCode());
    }
}

TEST(GlobalMemory, BlocksAndHandles) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 16);
    ASSERT_NE(nullptr, h);
    EXPECT_EQ(16u, GlobalSize(h));
    auto *p = static_cast<uint8_t *>(GlobalLock(h));
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(0, p[15]);
    p[0] = 42;
    EXPECT_EQ(nullptr, GlobalReAlloc(h, 32, GMEM_MOVEABLE)); // locked blocks stay put
    EXPECT_FALSE(GlobalUnlock(h));
    ASSERT_EQ(h, GlobalReAlloc(h, 32, GMEM_MOVEABLE));
    EXPECT_EQ(42, static_cast<uint8_t *>(GlobalLock(h))[0]);
    GlobalUnlock(h);
    EXPECT_EQ(nullptr, GlobalFree(h));
    // A freed handle is dead for good, even after new blocks are made.
    HGLOBAL other = GlobalAlloc(GMEM_MOVEABLE, 16);
    EXPECT_NE(h, other);
    EXPECT_EQ(nullptr, GlobalLock(h));
    EXPECT_EQ(0u, GlobalSize(h));
    EXPECT_EQ(h, GlobalFree(h));
    GlobalFree(other);
    EXPECT_EQ(nullptr, GlobalAlloc(GMEM_MOVEABLE, size_t(1) << 32));
}

TEST(ComStream, StreamOnGlobalBlockRoundTrip) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 4);
    std::memcpy(GlobalLock(h), "abcd", 4);
    GlobalUnlock(h);
    Ref<IStream> s;
    ASSERT_EQ(S_OK, CreateStreamOnHGlobal(h, false, s));
    STATSTG stat;
    ASSERT_EQ(S_OK, s->Stat(&stat, STATFLAG_NONAME));
    EXPECT_EQ(4u, stat.cbSize);
    uint64_t position = 0;
    ASSERT_EQ(S_OK, s->Seek(0, STREAM_SEEK_END, &position));
    EXPECT_EQ(4u, position);
    const auto bytes = Pattern(100'000);
    uint32_t n = 0;
    ASSERT_EQ(S_OK, s->Write(bytes.data(), uint32_t(bytes.size()), &n));
    EXPECT_EQ(100'000u, n);
    s->Stat(&stat, STATFLAG_DEFAULT);
    EXPECT_EQ(100'004u, stat.cbSize);
    EXPECT_EQ(nullptr, stat.pwcsName);
    s->Seek(2, STREAM_SEEK_SET, nullptr);
    std::vector<uint8_t> back(200'000);
    ASSERT_EQ(S_OK, s->Read(back.data(), uint32_t(back.size()), &n));
    EXPECT_EQ(100'002u, n);
    EXPECT_EQ(0, std::memcmp(back.data(), "cd", 2));
    EXPECT_EQ(0, std::memcmp(back.data() + 2, bytes.data(), bytes.size()));
    EXPECT_NE(S_OK, s->Seek(-1, STREAM_SEEK_SET, nullptr));
    EXPECT_NE(S_OK, s->Seek(0, 7, nullptr));
    EXPECT_NE(S_OK, s->Read(nullptr, 1, nullptr));
    s.reset();
    EXPECT_GE(GlobalSize(h), 100'004u); // not deleted on release: still the caller's
    EXPECT_EQ(nullptr, GlobalFree(h));

    ASSERT_EQ(S_OK, CreateStreamOnHGlobal(nullptr, true, s));
    ASSERT_EQ(S_OK, s->Write("xy", 2, nullptr));
    EXPECT_EQ(E_INVALIDARG, CreateStreamOnHGlobal(h, true, s)); // a freed handle
    EXPECT_FALSE(s);
}

TEST(StreamAdapter, SeekStatAndOwnership) {
    auto *memory = Create<TMemoryStream>();
    memory->WriteBuffer("hello", 5);
    Ref<IStream> s(Create<TFixedStreamAdapter>(memory, soOwned));
    uint64_t position = 99;
    ASSERT_EQ(S_OK, s->Seek(-2, STREAM_SEEK_END, &position));
    EXPECT_EQ(3u, position);
    char text[8] = {};
    uint32_t n = 0;
    ASSERT_EQ(S_OK, s->Read(text, 8, &n));
    EXPECT_EQ(2u, n);
    EXPECT_STREQ("lo", text);
    ASSERT_EQ(S_OK, s->Write("!", 1, &n));
    STATSTG stat;
    ASSERT_EQ(S_OK, s->Stat(&stat, STATFLAG_DEFAULT));
    EXPECT_EQ(6u, stat.cbSize);
    EXPECT_EQ(nullptr, stat.pwcsName);
    EXPECT_EQ(STGTY_STREAM, stat.type);
    EXPECT_NE(S_OK, s->Seek(-10, STREAM_SEEK_CUR, nullptr)); // refused, and the stream stays
    ASSERT_EQ(S_OK, s->Seek(0, STREAM_SEEK_CUR, &position));
    EXPECT_EQ(6u, position);
    EXPECT_EQ(STG_E_INVALIDPOINTER, s->Stat(nullptr, 0));
    s.reset(); // frees the owned memory stream (ASan shows a leak otherwise)
}

// Whole-file writes: a full disk leaves the earlier file as it was, FIFOs and devices are written
// as such and never replaced, other kinds are refused.

#include "platform/rtl/WholeFile.h"
#include "tests/support/FileSizeLimit.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

using namespace platform;
namespace fs = std::filesystem;

namespace {

std::string ReadWholeFile(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class WholeFiles : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("sv_whole_" + std::to_string(::getpid()) + "_" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    /// The names in the folder: no temporary file may stay behind.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto &entry : fs::directory_iterator(dir_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
};

TEST_F(WholeFiles, AFailedWriteLeavesTheEarlierFileAsItWas) {
    const fs::path path = dir_ / "kept.bin";
    const std::string earlier(3000, 'e');
    ASSERT_EQ(0, WriteWholeFile(path, earlier));
    ::chmod(path.c_str(), 0640);
    // Larger than the limit, so the disk "fills" a few kilobytes in.
    const std::string later(64 * 1024, 'L');
    EXPECT_EQ(EFBIG, RunWithFileSizeLimit(4096, [&] { return WriteWholeFile(path, later); }));
    EXPECT_EQ(earlier, ReadWholeFile(path));
    EXPECT_EQ(std::vector<std::string>{"kept.bin"}, Names());

    // A write that fits replaces the file and keeps its permissions.
    EXPECT_EQ(0, RunWithFileSizeLimit(4096, [&] { return WriteWholeFile(path, "short"); }));
    EXPECT_EQ("short", ReadWholeFile(path));
    EXPECT_EQ(fs::perms(0640), fs::status(path).permissions() & fs::perms::mask);
    EXPECT_EQ(std::vector<std::string>{"kept.bin"}, Names());
}

TEST_F(WholeFiles, NodesAreWrittenAsSuchAndNeverReplaced) {
    const std::string bytes(8 * 1024, 'b'); // fits a pipe's buffer: no reader thread needed
    struct Case {
        const char *what;
        mode_t kind;
        dev_t device;
        bool read; // a reader holds the FIFO open
        int error;
    };
    const Case cases[] = {
        {"FIFO with a reader", S_IFIFO, 0, true, 0},
        {"FIFO nobody reads", S_IFIFO, 0, false, ENXIO},
        {"character device", S_IFCHR, makedev(1, 3), false, 0}, // the null device
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path path = dir_ / "node";
        if (::mknod(path.c_str(), c.kind | 0666, c.device) != 0) {
            EXPECT_EQ(S_IFCHR, c.kind) << "only device nodes need privileges";
            continue;
        }
        const int reader = c.read ? ::open(path.c_str(), O_RDONLY | O_NONBLOCK) : -1;
        EXPECT_EQ(c.error, WriteWholeFile(path, bytes));
        if (reader >= 0) {
            std::string got(bytes.size() + 1, '\0');
            EXPECT_EQ(ssize_t(bytes.size()), ::read(reader, got.data(), got.size()));
            ::close(reader);
        }
        struct stat info {};
        ASSERT_EQ(0, ::lstat(path.c_str(), &info));
        EXPECT_EQ(c.kind, info.st_mode & S_IFMT);
        EXPECT_EQ(std::vector<std::string>{"node"}, Names());
        fs::remove(path);
    }
}

TEST_F(WholeFiles, LinksKeepPointingAtTheReplacedFileAndFoldersAreRefused) {
    const fs::path target = dir_ / "target", link = dir_ / "link";
    ASSERT_EQ(0, WriteWholeFile(target, "old"));
    fs::create_symlink(target, link);
    EXPECT_EQ(0, WriteWholeFile(link, "new"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ("new", ReadWholeFile(target));
    EXPECT_EQ(EISDIR, WriteWholeFile(dir_, "x"));
}

} // namespace

// Whole-file writes: a full disk leaves the earlier file as it was, FIFOs and devices are written
// as such and never replaced, other kinds are refused, and a save keeps the rights, links,
// owner and attributes the user set up around the file.

#include "platform/rtl/WholeFile.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileSizeLimit.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

using namespace platform;
namespace fs = std::filesystem;

namespace {

std::string ReadWholeFile(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// The names in `folder`, sorted.
std::vector<std::string> NamesIn(const fs::path &folder) {
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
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
    std::vector<std::string> Names() const { return NamesIn(dir_); }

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

// How the file a save writes to is set up.
enum class Scene {
    Plain,        // a regular file
    DanglingLink, // a symbolic link to a file that does not exist yet
    HardLinked,   // a regular file with a second name
};

// Who owns a folder or a file: the user the tests run as (root, where they can change user),
// or nobody.
enum class Owner { Tester, Nobody, TesterWithSharedGroup };

// A group the saving child is given besides nobody's own.
constexpr gid_t kSharedGroup = 4321;

TEST_F(WholeFiles, ASaveKeepsWhatTheUserSetUpAroundTheFile) {
    constexpr size_t kLarge = 1 << 20; // held beside the file, not in memory, while written
    const struct {
        const char *what;
        bool asNobody;
        Scene scene;
        Owner folderOwner;
        mode_t folderMode;
        Owner fileOwner;
        mode_t fileMode;
        size_t nameLength; // 0: a short name
        size_t oldSize, newSize;
        uint64_t sizeLimit; // 0: none
        int error;
    } cases[] = {
        {"read-only file", true, Scene::Plain, Owner::Nobody, 0755, Owner::Nobody, 0444, 0, 300,
         400, 0, EACCES},
        {"writable file in a read-only folder", true, Scene::Plain, Owner::Tester, 0755,
         Owner::Nobody, 0644, 0, 300, 400, 0, 0},
        {"dangling symbolic link", false, Scene::DanglingLink, Owner::Tester, 0755, Owner::Tester,
         0644, 0, 0, 400, 0, 0},
        {"second hard link", false, Scene::HardLinked, Owner::Tester, 0755, Owner::Tester, 0644, 0,
         300, 400, 0, 0},
        {"another user's group-writable file", true, Scene::Plain, Owner::Nobody, 0755,
         Owner::TesterWithSharedGroup, 0664, 0, 300, 400, 0, 0},
        {"set-user-id file saved by its owner", true, Scene::Plain, Owner::Nobody, 0755,
         Owner::Nobody, 04755, 0, 300, 400, 0, 0},
        {"another user's file saved by root", false, Scene::Plain, Owner::Tester, 0755,
         Owner::Nobody, 0640, 0, 300, 400, 0, 0},
        {"250-byte name", false, Scene::Plain, Owner::Tester, 0755, Owner::Tester, 0644, 250, 300,
         400, 0, 0},
        {"in-place write failing part-way, old content in memory", true, Scene::Plain,
         Owner::Tester, 0755, Owner::Nobody, 0644, 0, 3000, 64 * 1024, 4096, EFBIG},
        {"in-place write failing part-way, old content beside", false, Scene::HardLinked,
         Owner::Tester, 0755, Owner::Tester, 0644, 0, kLarge, 2 * kLarge, kLarge + 4096, EFBIG},
    };
    const std::optional<UserIds> nobody = Nobody();
    const auto idsOf = [&](Owner owner) {
        switch (owner) {
        case Owner::Nobody:
            return *nobody;
        case Owner::TesterWithSharedGroup:
            return UserIds{::geteuid(), kSharedGroup};
        default:
            return UserIds{::geteuid(), ::getegid()};
        }
    };
    std::string skipped;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const bool needsNobody =
            c.asNobody || c.folderOwner == Owner::Nobody || c.fileOwner == Owner::Nobody;
        if (needsNobody && !nobody) {
            skipped += std::string(skipped.empty() ? "" : ", ") + c.what;
            continue;
        }
        const fs::path folder = dir_ / "scene";
        fs::create_directory(folder);
        const std::string name = c.nameLength ? std::string(c.nameLength, 'n') : "saved.ini";
        const fs::path path = folder / name,
                       file = c.scene == Scene::DanglingLink ? folder / "made.ini" : path;
        std::string old(c.oldSize, '\0');
        for (size_t i = 0; i < old.size(); ++i)
            old[i] = char('a' + i % 23);
        const std::string later(c.newSize, 'L');
        if (c.scene == Scene::DanglingLink) {
            fs::create_symlink("made.ini", path);
        } else {
            std::ofstream(path, std::ios::binary) << old;
            const UserIds owner = idsOf(c.fileOwner);
            ASSERT_EQ(0, ::chown(path.c_str(), owner.uid, owner.gid));
            ASSERT_EQ(0, ::chmod(path.c_str(), c.fileMode));
        }
        if (c.scene == Scene::HardLinked)
            fs::create_hard_link(path, folder / "other.ini");
        // Extended attributes are not on every file system; where they are, they must stay.
        const bool attributed = c.scene != Scene::DanglingLink &&
                                ::setxattr(path.c_str(), "user.origin", "camera", 6, 0) == 0;
        const UserIds folderIds = idsOf(c.folderOwner);
        ASSERT_EQ(0, ::chown(folder.c_str(), folderIds.uid, folderIds.gid));
        ASSERT_EQ(0, ::chmod(folder.c_str(), c.folderMode));
        const std::vector<std::string> before = NamesIn(folder);
        struct stat was {};
        ::stat(path.c_str(), &was);

        const ChildConditions conditions{
            .fileSizeLimit = c.sizeLimit, .asNobody = c.asNobody, .groups = {kSharedGroup}};
        EXPECT_EQ(c.error, RunInChild(conditions, [&] { return WriteWholeFile(path, later); }));

        const std::string expected = c.error ? old : later;
        const std::string got = ReadWholeFile(file);
        EXPECT_EQ(expected.size(), got.size());
        EXPECT_TRUE(expected == got) << "the content is not the one expected";
        EXPECT_TRUE(c.scene != Scene::HardLinked || ReadWholeFile(folder / "other.ini") == got)
            << "the links part";
        EXPECT_EQ(c.scene == Scene::DanglingLink, fs::is_symlink(path));
        std::vector<std::string> names = before;
        if (c.scene == Scene::DanglingLink && !c.error)
            names.insert(names.begin(), "made.ini");
        EXPECT_EQ(names, NamesIn(folder)) << "a temporary file stayed behind";
        if (c.scene != Scene::DanglingLink) {
            struct stat now {};
            ASSERT_EQ(0, ::stat(path.c_str(), &now));
            EXPECT_EQ(was.st_uid, now.st_uid);
            EXPECT_EQ(was.st_gid, now.st_gid);
            EXPECT_EQ(was.st_mode, now.st_mode);
        }
        char origin[16] = {};
        EXPECT_TRUE(!attributed ||
                    ::getxattr(path.c_str(), "user.origin", origin, sizeof origin) == 6)
            << "the extended attribute was lost";
        fs::remove_all(folder);
    }
    if (!skipped.empty())
        GTEST_SKIP() << "cannot change to the user nobody (not run as root), so these cases "
                        "were not run: "
                     << skipped;
}

TEST_F(WholeFiles, ATemporaryOfAKilledSaveIsRemovedByTheNextSaveOfThatFile) {
    const fs::path path = dir_ / "kept.ini";
    ASSERT_EQ(0, WriteWholeFile(path, "earlier"));
    // Past the file size limit, a program that does not ignore SIGXFSZ is ended mid-write.
    const ChildConditions killed{.fileSizeLimit = 4096, .endedAtTheLimit = true};
    EXPECT_EQ(-1, RunInChild(killed, [&] { return WriteWholeFile(path, std::string(8192, 'L')); }));
    EXPECT_EQ("earlier", ReadWholeFile(path));
    std::vector<std::string> names = Names();
    ASSERT_EQ(2u, names.size()) << "the killed save left no temporary";
    const std::string leftover = names[0] == "kept.ini" ? names[1] : names[0];
    EXPECT_LE(leftover.size(), 32u) << leftover;

    // A temporary of the same file whose process still runs is that save's, not a leftover.
    std::string running =
        leftover.substr(0, leftover.find('.', 2) + 1) + std::to_string(::getppid()) + ".0";
    std::ofstream(dir_ / running) << "a save in progress";
    ASSERT_EQ(0, WriteWholeFile(dir_ / "other.ini", "x"));
    EXPECT_EQ(4u, Names().size()) << "another file's save removed this one's temporary";
    ASSERT_EQ(0, WriteWholeFile(path, "later"));
    EXPECT_EQ("later", ReadWholeFile(path));
    EXPECT_EQ((std::vector<std::string>{running, "kept.ini", "other.ini"}), Names());
}

} // namespace

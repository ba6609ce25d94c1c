// Whole-file writes: a full disk leaves the earlier file as it was, FIFOs and devices are written
// as such and never replaced, other kinds are refused, a save keeps the rights, links, owner and
// attributes the user set up around the file, and another local user (watching the folder,
// planting a link) or a kill at any moment neither reads nor loses a byte it should not.

#include "platform/rtl/WholeFile.h"
#include "platform/rtl/SaveTemporary.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileSizeLimit.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <sched.h>
#include <string>
#include <sys/inotify.h>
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

// The ids of `owner`; `nobody` must be known for Owner::Nobody.
UserIds IdsOf(Owner owner, const std::optional<UserIds> &nobody) {
    switch (owner) {
    case Owner::Nobody:
        return *nobody;
    case Owner::TesterWithSharedGroup:
        return UserIds{::geteuid(), kSharedGroup};
    default:
        return UserIds{::geteuid(), ::getegid()};
    }
}

// The umask the saving child runs with, so a new file's mode shows it was applied.
constexpr mode_t kSaverUmask = 027;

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
        bool endedAtTheLimit = false; // SIGXFSZ at its default, which ends the process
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
        {"renamed save past the size limit, SIGXFSZ at its default", false, Scene::Plain,
         Owner::Tester, 0755, Owner::Tester, 0644, 0, 3000, 64 * 1024, 4096, EFBIG, true},
        {"in-place save past the size limit, SIGXFSZ at its default", false, Scene::HardLinked,
         Owner::Tester, 0755, Owner::Tester, 0644, 0, 3000, 64 * 1024, 4096, EFBIG, true},
        {"in-place save, old content in memory, SIGXFSZ at its default", true, Scene::Plain,
         Owner::Tester, 0755, Owner::Nobody, 0644, 0, 3000, 64 * 1024, 4096, EFBIG, true},
    };
    const std::optional<UserIds> nobody = Nobody();
    const auto idsOf = [&](Owner owner) { return IdsOf(owner, nobody); };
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

        const ChildConditions conditions{.fileSizeLimit = c.sizeLimit,
                                         .endedAtTheLimit = c.endedAtTheLimit,
                                         .asNobody = c.asNobody,
                                         .groups = {kSharedGroup}};
        EXPECT_EQ(c.error, RunInChild(conditions, [&] {
                      ::umask(kSaverUmask);
                      return WriteWholeFile(path, later);
                  }));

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
        struct stat now {};
        ASSERT_EQ(0, ::stat(file.c_str(), &now));
        if (c.scene != Scene::DanglingLink) {
            EXPECT_EQ(was.st_uid, now.st_uid);
            EXPECT_EQ(was.st_gid, now.st_gid);
            EXPECT_EQ(was.st_mode, now.st_mode);
        } else {
            EXPECT_EQ(0666 & ~kSaverUmask, now.st_mode & 07777) << "a new file's mode";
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

// Answered by a watching child whose watch could not be set up.
constexpr int kWatchRefused = 200;
// The name a test creates in a watched folder once the save is done.
constexpr char kDoneName[] = "done";

// Watches `folder` (in a child) and opens each name made in it, until the name kDoneName
// appears; tells `ready` once watching. How many it could open, or kWatchRefused.
int OpensOfNewNames(const fs::path &folder, int ready) {
    const int watch = ::inotify_init1(IN_CLOEXEC);
    const int at = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (watch < 0 || at < 0 ||
        ::inotify_add_watch(watch, folder.c_str(), IN_CREATE | IN_MOVED_TO) < 0)
        return kWatchRefused;
    if (::write(ready, "r", 1) != 1)
        return kWatchRefused;
    int opened = 0;
    alignas(inotify_event) char events[4096];
    for (;;) {
        const ssize_t got = ::read(watch, events, sizeof events);
        if (got <= 0)
            return kWatchRefused;
        for (const char *next = events; next < events + got;) {
            const auto *event = reinterpret_cast<const inotify_event *>(next);
            next += sizeof *event + event->len;
            if (std::strcmp(event->name, kDoneName) == 0)
                return opened;
            const int fd = ::openat(at, event->name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                opened = std::min(opened + 1, 100);
                ::close(fd);
            }
        }
    }
}

// Reads one byte another process writes to `fd`: false when it closed first.
bool AwaitByte(int fd) {
    char byte = 0;
    ssize_t got;
    while ((got = ::read(fd, &byte, 1)) < 0 && errno == EINTR) {
    }
    return got == 1;
}

TEST_F(WholeFiles, AnotherUserWatchingTheFolderOpensNothingASaveMakes) {
    if (!Nobody())
        GTEST_SKIP() << "cannot change to the user nobody (not run as root)";
    const std::string old(1 << 20, 'o'), later(1 << 20, 'L');
    for (const bool hardLinked : {false, true}) {
        SCOPED_TRACE(hardLinked ? "in place" : "by rename");
        const fs::path folder = dir_ / "watched", path = folder / "private.ini";
        fs::create_directory(folder);
        ::chmod(folder.c_str(), 0755);
        std::ofstream(path, std::ios::binary) << old;
        ASSERT_EQ(0, ::chmod(path.c_str(), 0600));
        if (hardLinked)
            fs::create_hard_link(path, folder / "other.ini");
        int ready[2];
        ASSERT_EQ(0, ::pipe2(ready, O_CLOEXEC));
        const pid_t watcher =
            StartChild({.asNobody = true}, [&] { return OpensOfNewNames(folder, ready[1]); });
        ::close(ready[1]);
        const bool watching = AwaitByte(ready[0]);
        ::close(ready[0]);
        EXPECT_EQ(0, WriteWholeFile(path, later));
        std::ofstream(folder / kDoneName) << "";
        EXPECT_EQ(0, WaitForChild(watcher)) << "opens by the other user";
        EXPECT_TRUE(watching);
        EXPECT_TRUE(ReadWholeFile(path) == later);
        fs::remove_all(folder);
    }
}

TEST_F(WholeFiles, ALinkAnotherUserPlantedInASharedStickyFolderIsNotFollowed) {
    const std::optional<UserIds> nobody = Nobody();
    if (!nobody)
        GTEST_SKIP() << "cannot change to the user nobody (not run as root)";
    const struct {
        const char *what;
        Owner linkOwner, folderOwner;
        bool dangling;
        int error;
    } cases[] = {
        {"another user's link", Owner::Nobody, Owner::Tester, false, EACCES},
        {"another user's dangling link", Owner::Nobody, Owner::Tester, true, EACCES},
        {"the saver's own link", Owner::Tester, Owner::Tester, false, 0},
        {"the link of the folder's owner", Owner::Nobody, Owner::Nobody, false, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path shared = dir_ / "shared", own = dir_ / "own", config = own / "config",
                       link = shared / "report.txt";
        fs::create_directory(shared);
        fs::create_directory(own);
        const UserIds folderIds = IdsOf(c.folderOwner, nobody);
        ASSERT_EQ(0, ::chown(shared.c_str(), folderIds.uid, folderIds.gid));
        ASSERT_EQ(0, ::chmod(shared.c_str(), 01777));
        if (!c.dangling)
            std::ofstream(config) << "secret";
        fs::create_symlink(config, link);
        const UserIds linkIds = IdsOf(c.linkOwner, nobody);
        ASSERT_EQ(0, ::lchown(link.c_str(), linkIds.uid, linkIds.gid));

        EXPECT_EQ(c.error, WriteWholeFile(link, "report"));
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(std::vector<std::string>{"report.txt"}, NamesIn(shared));
        if (c.error)
            EXPECT_EQ(c.dangling ? "" : "secret", ReadWholeFile(config));
        else
            EXPECT_EQ("report", ReadWholeFile(config));
        EXPECT_EQ(c.dangling && c.error, !fs::exists(config));
        fs::remove_all(shared);
        fs::remove_all(own);
    }
}

TEST_F(WholeFiles, ASaveKilledAtAnyMomentLeavesTheOldOrNewContentOnTheDisk) {
    constexpr int kTrials = 100;
    const struct {
        const char *what;
        size_t firstSize, secondSize;
        int longestDelayMicroseconds; // a few saves long, so the kill lands anywhere in one
    } cases[] = {
        {"small, once held in memory", 40000, 30000, 4000},
        {"large", 400000, 300000, 20000},
    };
    std::mt19937 random(38);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string first(c.firstSize, 'f'), second(c.secondSize, 's');
        const auto whole = [&](const std::string &bytes) {
            return bytes == first || bytes == second;
        };
        std::uniform_int_distribution<int> delay(0, c.longestDelayMicroseconds);
        for (int trial = 0; trial < kTrials; ++trial) {
            const fs::path folder = dir_ / "killed", path = folder / "saved.ini";
            fs::create_directory(folder);
            std::ofstream(path, std::ios::binary) << first;
            // The second name makes every save write in place.
            fs::create_hard_link(path, folder / "other.ini");
            int started[2];
            ASSERT_EQ(0, ::pipe2(started, O_CLOEXEC));
            const pid_t saver = StartChild({}, [&] {
                if (::write(started[1], "s", 1) != 1)
                    return 1;
                for (bool toSecond = true;; toSecond = !toSecond)
                    WriteWholeFile(path, toSecond ? second : first);
            });
            ::close(started[1]);
            EXPECT_TRUE(AwaitByte(started[0]));
            ::close(started[0]);
            ::usleep(useconds_t(delay(random)));
            ::kill(saver, SIGKILL);
            EXPECT_EQ(-1, WaitForChild(saver));

            const std::string now = ReadWholeFile(path);
            bool kept = false;
            for (const std::string &name : NamesIn(folder)) {
                if (name == "saved.ini" || name == "other.ini")
                    continue;
                kept = kept || whole(ReadWholeFile(folder / name));
                EXPECT_EQ(fs::perms(0600),
                          fs::status(folder / name).permissions() & fs::perms::mask)
                    << "a kept copy others may read: " << name;
            }
            ASSERT_TRUE(whole(now) || kept)
                << "trial " << trial << ": the file holds " << now.size()
                << " bytes, neither content whole, and no copy keeps the old one";
            fs::remove_all(folder);
        }
    }
}

TEST_F(WholeFiles, TheCleanUpRemovesOnlyDeadTemporariesOfTheSavedFile) {
    // Two names whose 32-bit FNV-1a hashes are alike.
    const fs::path saved = dir_ / "notes699624.txt", alike = dir_ / "notes1026900.txt";
    ASSERT_EQ(0, WriteWholeFile(saved, "earlier"));
    ASSERT_EQ(0, WriteWholeFile(alike, "alike"));
    // A save killed right after it made its temporary leaves it behind.
    ASSERT_EQ(0, RunInChild({}, [&] {
                  std::string name;
                  return CreateSaveTemporary(saved, name) < 0 ? 1 : 0;
              }));
    std::vector<std::string> names = Names();
    ASSERT_EQ(3u, names.size());
    const std::string dead = names[0];
    EXPECT_LE(dead.size(), 32u) << dead;
    // A user's own files that merely start like it.
    const std::vector<std::string> usersOwn = {dead + ".keep", dead + "0", dead + "~"};
    for (const std::string &name : usersOwn)
        std::ofstream(dir_ / name) << "mine";
    // A temporary of the same file that a live save (here, this process) holds.
    std::string live;
    const int held = CreateSaveTemporary(saved, live);
    ASSERT_GE(held, 0);
    live = fs::path(live).filename();

    ASSERT_EQ(0, WriteWholeFile(alike, "later"));
    EXPECT_EQ(7u, Names().size()) << "another file's save removed this one's temporaries";

    // Saved from another pid namespace, where the live save's pid means nothing.
    constexpr int kNoNamespace = 253;
    const int other = RunInChild({}, [&] {
        if (::unshare(CLONE_NEWPID) != 0)
            return kNoNamespace;
        return RunInChild({}, [&] { return WriteWholeFile(saved, "later"); });
    });
    if (other == kNoNamespace) {
        ::close(held);
        GTEST_SKIP() << "cannot make a pid namespace, so a save from one was not tried";
    }
    EXPECT_EQ(0, other);
    std::vector<std::string> left = usersOwn;
    left.insert(left.end(), {live, "notes1026900.txt", "notes699624.txt"});
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, Names()) << "the dead temporary stayed, or another name went";

    ::close(held);
    ASSERT_EQ(0, WriteWholeFile(saved, "last"));
    std::erase(left, live);
    EXPECT_EQ(left, Names()) << "a temporary nobody holds any more stayed";
}

} // namespace

#include "platform/rtl/SaveTemporary.h"

#include "platform/rtl/PosixFile.h"

#include <atomic>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string_view>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Names tried for the temporary file before giving up on finding a free one.
constexpr int kTemporaryNameTries = 100;
// Hexadecimal digits after the prefix that tell one temporary of a file from another.
constexpr size_t kUniqueDigits = 8;

// The start of every temporary name of `target`: a hidden name with a 64-bit hash of the
// target's own name, so one save finds what an earlier save of the same file left behind and
// two files of a folder do not meet by chance.
std::string TemporaryPrefix(const std::string &target) {
    const size_t slash = target.rfind('/');
    const std::string_view name = slash == std::string::npos
                                      ? std::string_view(target)
                                      : std::string_view(target).substr(slash + 1);
    uint64_t hash = 14695981039346656037u; // FNV-1a
    for (const char c : name)
        hash = (hash ^ uint8_t(c)) * 1099511628211u;
    char prefix[24];
    std::snprintf(prefix, sizeof prefix, ".~%016" PRIx64 ".", hash);
    return prefix;
}

// Whether `name` is exactly a temporary name made with `prefix`.
bool IsTemporaryName(std::string_view name, const std::string &prefix) {
    if (name.size() != prefix.size() + kUniqueDigits || !name.starts_with(prefix))
        return false;
    return name.find_first_not_of("0123456789abcdef", prefix.size()) == std::string_view::npos;
}

// Takes a lock of `type` on the whole file `fd` belonging to its open file description, so it
// holds across processes and machines and ends with the last descriptor; 0, or errno (EAGAIN or
// EACCES while another description holds one that conflicts).
int LockWholeFile(int fd, short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0 ? 0 : errno;
}

// Whether `name` in the folder `folder` (a descriptor, or AT_FDCWD) still names `file`.
bool StillNamed(int folder, const char *name, const struct stat &file) {
    struct stat now {};
    return ::fstatat(folder, name, &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == file.st_dev &&
           now.st_ino == file.st_ino;
}

// Marks the new temporary `fd`, named `name`, as a live save's; false when a clean-up took it
// for a dead save's in the moment before (it is then gone or going).
bool HoldAsLive(int fd, const std::string &name) {
    const int locked = LockWholeFile(fd, F_WRLCK);
    if (locked == EAGAIN || locked == EACCES)
        return false;
    // A file system without locks leaves the temporary unlocked: a clean-up cannot lock it
    // there either, so it removes nothing.
    struct stat info {};
    return ::fstat(fd, &info) == 0 && StillNamed(AT_FDCWD, name.c_str(), info);
}

// Removes the temporary `name` of the folder `folder` when no live save holds it.
void RemoveUnlessHeld(int folder, const char *name) {
    const int fd =
        ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && LockWholeFile(fd, F_RDLCK) == 0 &&
        StillNamed(folder, name, info))
        ::unlinkat(folder, name, 0);
    ::close(fd);
}

// Where a process starts counting its temporary names: random, so another user of a shared
// folder cannot take the names a save will try before it does.
uint32_t UnforeseeableStart() {
    uint32_t start = 0;
    if (::getrandom(&start, sizeof start, GRND_NONBLOCK) != ssize_t(sizeof start))
        start = uint32_t(::getpid()) * 2654435761u; // spread by process at least
    return start;
}

// Closes a folder read with opendir.
struct FolderCloser {
    void operator()(DIR *folder) const { ::closedir(folder); }
};

} // namespace

std::string FolderOf(const std::string &path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

int CreateSaveTemporary(const std::string &target, std::string &name) {
    static std::atomic<uint32_t> counter{UnforeseeableStart()};
    const std::string start = FolderOf(target) + "/" + TemporaryPrefix(target);
    for (int tries = 0; tries < kTemporaryNameTries; ++tries) {
        char unique[kUniqueDigits + 1];
        std::snprintf(unique, sizeof unique, "%08" PRIx32, uint32_t(counter++));
        name = start + unique;
        // Owner-only from the start: the saver gives the final mode once the bytes are in.
        const int fd = OpenFileDescriptor(name, O_RDWR | O_CREAT | O_EXCL, 0600);
        if (fd < 0 && errno != EEXIST)
            return -1;
        if (fd >= 0 && HoldAsLive(fd, name))
            return fd;
        if (fd >= 0)
            ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

void RemoveStaleSaveTemporaries(const std::string &target) {
    const int saved = errno;
    const std::unique_ptr<DIR, FolderCloser> folder(::opendir(FolderOf(target).c_str()));
    const std::string prefix = TemporaryPrefix(target);
    while (const dirent *entry = folder ? ::readdir(folder.get()) : nullptr) {
        if (IsTemporaryName(entry->d_name, prefix))
            RemoveUnlessHeld(::dirfd(folder.get()), entry->d_name);
    }
    errno = saved;
}

void FlushFolder(const std::string &target) {
    const int fd = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace platform

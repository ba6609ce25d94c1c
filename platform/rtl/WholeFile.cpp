#include "platform/rtl/WholeFile.h"

#include "platform/rtl/InPlaceWrite.h"
#include "platform/rtl/PosixFile.h"
#include "platform/rtl/SaveTemporary.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

// Symbolic links followed before a save gives up with ELOOP, as the kernel does.
constexpr int kLinksFollowed = 40;
// Answered by a rename that would change what the user set up around the file.
constexpr int kKeepInPlace = -1;

// Closes `fd`, keeping the first failure: `error`, or the close's own.
int CloseKeepingError(int fd, int error) {
    const int closed = ::close(fd) == 0 ? 0 : errno;
    return error ? error : closed;
}

// A FIFO or a character device: opened without waiting for a reader, then written blocking,
// as a reader slow to empty the FIFO holds the writer back.
int WriteToNode(const std::string &path, std::string_view bytes) {
    const int fd = OpenFileDescriptor(path, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW);
    if (fd < 0)
        return errno;
    const int flags = ::fcntl(fd, F_GETFL);
    int error = flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0 ? errno : 0;
    if (!error)
        error = WriteAllBytes(fd, bytes.data(), bytes.size());
    return CloseKeepingError(fd, error);
}

// Whether a save may follow the link `link`, whose lstat is `info`: 0, or EACCES for one another
// user planted in a sticky folder anyone may write, unless that folder's owner made it. The rule
// the kernel applies there by default, kept whatever the machine's setting, as a save resolves
// its links itself.
int MayFollow(const std::string &link, const struct stat &info) {
    if (info.st_uid == ::geteuid())
        return 0;
    struct stat folder {};
    if (::stat(FolderOf(link).c_str(), &folder) != 0)
        return errno;
    constexpr mode_t kShared = S_ISVTX | S_IWOTH;
    return (folder.st_mode & kShared) == kShared && info.st_uid != folder.st_uid ? EACCES : 0;
}

// Follows the symbolic links `path` names, to the file a save writes: one whose target does not
// exist yet too, so the save creates it and the link stays. 0, or errno.
int FollowLinks(std::string &path) {
    for (int links = 0; links < kLinksFollowed; ++links) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0)
            return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(info.st_mode))
            return 0;
        if (const int refused = MayFollow(path, info))
            return refused;
        char link[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), link, sizeof link);
        if (length < 0)
            return errno;
        if (size_t(length) == sizeof link)
            return ENAMETOOLONG;
        const std::string to(link, size_t(length));
        path = to.front() == '/' ? to : FolderOf(path) + "/" + to;
    }
    return ELOOP;
}

// Gives the extended attributes of the file `from` to `fd`; 0, kKeepInPlace when one cannot be
// set (a security label the saver may not give), or errno.
int CopyAttributes(const std::string &from, int fd) {
    const ssize_t listed = ::listxattr(from.c_str(), nullptr, 0);
    if (listed <= 0)
        return listed == 0 || errno == ENOTSUP ? 0 : errno;
    std::vector<char> names(static_cast<size_t>(listed));
    const ssize_t length = ::listxattr(from.c_str(), names.data(), names.size());
    if (length < 0)
        return errno;
    std::vector<char> value;
    for (const char *name = names.data(); name < names.data() + length;
         name += std::strlen(name) + 1) {
        const ssize_t size = ::getxattr(from.c_str(), name, nullptr, 0);
        value.resize(size_t(std::max<ssize_t>(size, 0)));
        const ssize_t got =
            size < 0 ? -1 : ::getxattr(from.c_str(), name, value.data(), value.size());
        if (got < 0)
            return errno;
        if (::fsetxattr(fd, name, value.data(), size_t(got), 0) != 0)
            return kKeepInPlace;
    }
    return 0;
}

// Gives the new file `fd` the owner, group, mode and extended attributes of `old`, the file
// `target`; 0, kKeepInPlace when the saver cannot give them, or errno.
int CarryOver(int fd, const std::string &target, const struct stat &old) {
    struct stat made {};
    if (::fstat(fd, &made) != 0)
        return errno;
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return errno == EPERM ? kKeepInPlace : errno;
    // After the owner: a change of owner clears the set-user and set-group bits.
    if (::fchmod(fd, old.st_mode & 07777) != 0)
        return errno;
    return CopyAttributes(target, fd);
}

// Writes `bytes` in full beside `target`, flushes them to the disk and checks them, then renames
// the new file over `target`; 0, kKeepInPlace, or errno, with nothing left behind on failure.
int ReplaceByRename(const std::string &target, const struct stat *old, std::string_view bytes) {
    std::string temporary;
    const int fd = CreateSaveTemporary(target, temporary);
    if (fd < 0)
        return old && errno == ENAMETOOLONG ? kKeepInPlace : errno;
    int error = WriteAllBytes(fd, bytes.data(), bytes.size());
    // The final mode only after the bytes: nobody else reads them half written, and a write by a
    // saver without the right to keep them would clear set-id bits and file capabilities.
    if (!error && old)
        error = CarryOver(fd, target, *old);
    else if (!error && ::fchmod(fd, NewFileMode()) != 0)
        error = errno;
    // Some file systems learn that the disk is full only when the data reaches it.
    if (!error && ::fsync(fd) != 0)
        error = errno;
    // Renamed while still open: its lock keeps another save's clean-up off it until then.
    if (!error && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error)
        ::unlink(temporary.c_str());
    error = CloseKeepingError(fd, error);
    if (!error)
        FlushFolder(target);
    return error;
}

// Whether the saver may make and remove names in the folder of `target`.
bool FolderWritable(const std::string &target) {
    return ::faccessat(AT_FDCWD, FolderOf(target).c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

// A regular file, or a new one when `old` is null. A rename would hand a file to the saver,
// part its links or need a writable folder, so the file is then written in place instead.
int SaveRegularFile(const std::string &target, const struct stat *old, std::string_view bytes) {
    if (old && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return errno;
    int error = kKeepInPlace;
    if (!old || (old->st_nlink == 1 && FolderWritable(target)))
        error = ReplaceByRename(target, old, bytes);
    if (error == kKeepInPlace)
        error = WriteInPlace(target, bytes);
    if (!error)
        RemoveStaleSaveTemporaries(target);
    return error;
}

// The save of the file `target` names after its links are followed.
int Save(const std::string &target, std::string_view bytes) {
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0)
        return errno == ENOENT ? SaveRegularFile(target, nullptr, bytes) : errno;
    switch (info.st_mode & S_IFMT) {
    case S_IFREG:
        return SaveRegularFile(target, &info, bytes);
    case S_IFIFO:
    case S_IFCHR:
        return WriteToNode(target, bytes);
    case S_IFDIR:
        return EISDIR;
    default: // a block device or a socket is no place for a file's bytes
        return EINVAL;
    }
}

} // namespace

int WriteWholeFile(const std::string &path, std::string_view bytes) {
    std::string target = path;
    const int error = FollowLinks(target);
    return error ? error : Save(target, bytes);
}

} // namespace platform

#include "platform/rtl/SaveTemporary.h"

#include "platform/rtl/PosixFile.h"

#include <atomic>
#include <cerrno>
#include <cinttypes>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string_view>
#include <unistd.h>

namespace platform {
namespace {

// Names tried for the temporary file before giving up on finding a free one.
constexpr int kTemporaryNameTries = 100;

// The start of every temporary name of `target`: a hidden name with a hash of the target's own
// name, so one save finds what an earlier save of the same file left behind.
std::string TemporaryPrefix(const std::string &target) {
    const size_t slash = target.rfind('/');
    const std::string_view name = slash == std::string::npos
                                      ? std::string_view(target)
                                      : std::string_view(target).substr(slash + 1);
    uint32_t hash = 2166136261u; // FNV-1a
    for (const char c : name)
        hash = (hash ^ uint8_t(c)) * 16777619u;
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, ".~%08" PRIx32 ".", hash);
    return prefix;
}

// Whether the process that made a temporary named `pid` (the part after the prefix) has ended.
bool MakerHasEnded(const char *pid) {
    char *end = nullptr;
    const long id = std::strtol(pid, &end, 10);
    if (end == pid || *end != '.' || id <= 0 || id == ::getpid())
        return false;
    return ::kill(pid_t(id), 0) != 0 && errno == ESRCH;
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
    static std::atomic<unsigned> counter{0};
    const std::string start =
        FolderOf(target) + "/" + TemporaryPrefix(target) + std::to_string(::getpid()) + ".";
    for (int tries = 0; tries < kTemporaryNameTries; ++tries) {
        name = start + std::to_string(counter++);
        // Owner-only from the start: the saver gives the final mode once the bytes are in.
        const int fd = OpenFileDescriptor(name, O_RDWR | O_CREAT | O_EXCL, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

void RemoveStaleSaveTemporaries(const std::string &target) {
    const int saved = errno;
    const std::unique_ptr<DIR, FolderCloser> folder(::opendir(FolderOf(target).c_str()));
    if (!folder)
        return;
    const std::string prefix = TemporaryPrefix(target);
    while (const dirent *entry = ::readdir(folder.get())) {
        if (std::string_view(entry->d_name).starts_with(prefix) &&
            MakerHasEnded(entry->d_name + prefix.size()))
            ::unlinkat(::dirfd(folder.get()), entry->d_name, 0);
    }
    errno = saved;
}

} // namespace platform

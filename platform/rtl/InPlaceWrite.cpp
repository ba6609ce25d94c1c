#include "platform/rtl/InPlaceWrite.h"

#include "platform/rtl/PosixFile.h"
#include "platform/rtl/SaveTemporary.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

// Old content up to this size is held in memory; a larger one is copied beside the file when
// the folder allows, so a save killed part-way still leaves it on the disk.
constexpr off_t kKeptInMemoryUpTo = 64 * 1024;

// Reads up to `size` bytes at `offset`, fewer only at the end of the file; the count read, or
// -1 with errno set.
ssize_t ReadFully(int fd, char *data, size_t size, off_t offset) {
    size_t done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd, data + done, size - done, offset + off_t(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += size_t(got);
    }
    return ssize_t(done);
}

// Copies the first `size` bytes of one file over the start of another; 0, or errno.
int CopyBytes(int from, int to, off_t size) {
    std::vector<char> buffer(64 * 1024);
    for (off_t at = 0; at < size;) {
        const ssize_t got = ReadFully(from, buffer.data(),
                                      size_t(std::min<off_t>(off_t(buffer.size()), size - at)), at);
        if (got <= 0)
            return got < 0 ? errno : EIO;
        if (const int error = WriteAllBytes(to, buffer.data(), size_t(got), at))
            return error;
        at += got;
    }
    return 0;
}

// The content a file had before an in-place write, held until the write is safe.
class OldContent {
public:
    OldContent() = default;
    ~OldContent() {
        if (besideFd_ >= 0)
            ::close(besideFd_);
    }
    OldContent(const OldContent &) = delete;
    OldContent &operator=(const OldContent &) = delete;

    /// Takes a copy of the content of `fd`, the file `target`; 0, or errno.
    int Take(int fd, const std::string &target) {
        struct stat info {};
        if (::fstat(fd, &info) != 0)
            return errno;
        size_ = info.st_size;
        if (size_ > kKeptInMemoryUpTo && CopyBeside(fd, target))
            return 0;
        bytes_.resize(size_t(size_));
        const ssize_t got = ReadFully(fd, bytes_.data(), bytes_.size(), 0);
        if (got < 0)
            return errno;
        size_ = got;
        return 0;
    }

    /// Writes the copy back over whatever `fd` holds now; 0, or errno.
    int Restore(int fd) const {
        int error = besideFd_ >= 0 ? CopyBytes(besideFd_, fd, size_)
                                   : WriteAllBytes(fd, bytes_.data(), size_t(size_), 0);
        if (!error && ::ftruncate(fd, size_) != 0)
            error = errno;
        if (!error && ::fsync(fd) != 0)
            error = errno;
        return error;
    }

    /// Removes the copy beside the file, which is no longer needed.
    void Discard() const {
        if (!besideName_.empty())
            ::unlink(besideName_.c_str());
    }

private:
    // Copies the content of `fd` to a new file beside `target`; false (nothing left behind) when
    // that cannot be done, as in a folder the saver may not write.
    bool CopyBeside(int fd, const std::string &target) {
        std::string name;
        const int copy = CreateSaveTemporary(target, name);
        if (copy < 0)
            return false;
        if (CopyBytes(fd, copy, size_) != 0 || ::fsync(copy) != 0) {
            ::close(copy);
            ::unlink(name.c_str());
            return false;
        }
        besideFd_ = copy;
        besideName_ = name;
        return true;
    }

    off_t size_ = 0;
    std::vector<char> bytes_;
    int besideFd_ = -1;
    std::string besideName_;
};

} // namespace

int WriteInPlace(const std::string &target, std::string_view bytes) {
    const int fd = OpenFileDescriptor(target, O_RDWR | O_NOCTTY);
    if (fd < 0)
        return errno;
    OldContent old;
    int error = old.Take(fd, target);
    if (!error) {
        error = WriteAllBytes(fd, bytes.data(), bytes.size(), 0);
        if (!error && ::ftruncate(fd, off_t(bytes.size())) != 0)
            error = errno;
        if (!error && ::fsync(fd) != 0)
            error = errno;
        // A copy that could not be put back stays beside the file for the user to find.
        if (!error || old.Restore(fd) == 0)
            old.Discard();
    }
    ::close(fd);
    return error;
}

} // namespace platform

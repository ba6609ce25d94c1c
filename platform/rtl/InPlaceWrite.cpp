#include "platform/rtl/InPlaceWrite.h"

#include "platform/rtl/PosixFile.h"
#include "platform/rtl/SaveTemporary.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

// Failures to make a copy beside the file that say the folder takes no new name from the saver:
// the old content is then held in memory.
constexpr std::array kFolderRefusesCopy = {EACCES, EPERM, EROFS, ENAMETOOLONG};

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

    /// Takes a copy of the content of `fd`, the file `target`: on the disk beside the file,
    /// flushed, or in memory where the folder takes no copy; 0, or errno with nothing kept.
    int Take(int fd, const std::string &target) {
        struct stat info {};
        if (::fstat(fd, &info) != 0)
            return errno;
        size_ = info.st_size;
        besideFd_ = CreateSaveTemporary(target, besideName_);
        if (besideFd_ < 0) {
            const int refused = errno;
            besideName_.clear();
            return std::ranges::count(kFolderRefusesCopy, refused) ? ReadIntoMemory(fd) : refused;
        }
        int error = CopyBytes(fd, besideFd_, size_);
        if (!error && ::fsync(besideFd_) != 0)
            error = errno;
        if (error)
            Discard();
        else
            FlushFolder(target);
        return error;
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
    // Reads the content of `fd` into memory; 0, or errno.
    int ReadIntoMemory(int fd) {
        bytes_.resize(size_t(size_));
        const ssize_t got = ReadFully(fd, bytes_.data(), bytes_.size(), 0);
        if (got < 0)
            return errno;
        size_ = got;
        return 0;
    }

    off_t size_ = 0;
    std::vector<char> bytes_;
    int besideFd_ = -1;
    std::string besideName_;
};

} // namespace

int WriteInPlace(const std::string &target, std::string_view bytes) {
    // The caller followed the links; one found here now was planted since.
    const int fd = OpenFileDescriptor(target, O_RDWR | O_NOCTTY | O_NOFOLLOW);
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

/*
 * Serves a feed's files from a folder through POSIX calls. Open checks that the name is a regular
 * file and hands its descriptor to a TFileBytes, which reads it and closes it at the end. Size
 * asks the file system separately and opens nothing.
 */
#include "gtfs/FolderFeed.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Mivel {

namespace {

std::string SystemReason(int error)
{
    return std::strerror(error);
}

class TFileBytes : public TByteSource {
public:
    explicit TFileBytes(int fd) : Fd(fd) {}
    ~TFileBytes() override { ::close(Fd); }
    // A copy would close the same descriptor twice.
    TFileBytes(const TFileBytes&) = delete;
    TFileBytes& operator=(const TFileBytes&) = delete;

    // Gives the bytes read, perhaps fewer than asked for, 0 at the end of the file, or -1 with
    // Reason set.
    std::int64_t Read(char* buffer, std::size_t size) override
    {
        for (;;) {
            const ssize_t count = ::read(Fd, buffer, size);
            if (count >= 0)
                return count;
            // A signal that interrupts the read is no failure; the read is tried again.
            if (errno != EINTR) {
                Reason = SystemReason(errno);
                return -1;
            }
        }
    }
    std::string Error() const override { return Reason; }

private:
    int Fd;
    std::string Reason;
};

}  // namespace

TFeedFile TFolderFeed::Open(std::string_view name)
{
    const std::string path = Folder + "/" + std::string(name);
    // Without O_NONBLOCK, opening a FIFO would wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {nullptr, errno == ENOENT ? std::string() : SystemReason(errno)};
    struct stat status {};
    // Opening a directory to read succeeds, so the type is checked on the open descriptor.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        const std::string reason = S_ISDIR(status.st_mode) ? SystemReason(EISDIR) : "Not a regular file";
        ::close(fd);
        return {nullptr, reason};
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return {std::make_unique<TFileBytes>(fd), {}};
}

std::uint64_t TFolderFeed::Size(std::string_view name)
{
    struct stat status {};
    const std::string path = Folder + "/" + std::string(name);
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return 0;
    return static_cast<std::uint64_t>(status.st_size);
}

}  // namespace Mivel

#include "files/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Mivel {

namespace {

const char* const NotRegular = "Not a regular file";
const char* const NotUtf8 = "Name is not valid UTF-8; rename the file to open it";

// Qt carries a name whose bytes are not UTF-8 with U+FFFD in their place,
// a name no file has: saying it is missing would send the user looking
// for a file that is there.
bool CarriesAReplacedByte(const std::string& path)
{
    return path.find("\xEF\xBF\xBD") != std::string::npos;
}

}  // namespace

TRegularFile::TRegularFile(const std::string& path)
{
    // The system would read the name only up to the first NUL.
    if (path.find('\0') != std::string::npos) {
        Reason = std::strerror(EINVAL);
        return;
    }
    // Checked before opening: opening a FIFO would wait for a writer.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        Reason = errno == ENOENT && CarriesAReplacedByte(path) ? NotUtf8 : std::strerror(errno);
        return;
    }
    if (S_ISDIR(info.st_mode)) {
        Reason = std::strerror(EISDIR);
        return;
    }
    if (!S_ISREG(info.st_mode)) {
        Reason = NotRegular;
        return;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        Reason = std::strerror(errno);
        return;
    }
    // The name may have been replaced since the check.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        Reason = NotRegular;
        return;
    }
    Fd = fd;
    Bytes = info.st_size;
}

TRegularFile::~TRegularFile()
{
    if (Fd >= 0)
        ::close(Fd);
}

QByteArray TRegularFile::ReadAll() const
{
    QByteArray bytes;
    if (Fd < 0)
        return bytes;
    bytes.resize(static_cast<qsizetype>(Bytes));
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::pread(Fd, bytes.data() + filled, static_cast<std::size_t>(bytes.size() - filled), filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        filled += got;
    }
    bytes.resize(filled);
    return bytes;
}

}  // namespace Mivel

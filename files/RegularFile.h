#pragma once

#include <QByteArray>

#include <cstdint>
#include <string>

namespace Mivel {

// A regular file opened for reading. Anything else (a folder, a FIFO, a
// device) is refused before it is opened: opening a FIFO would wait for a
// writer, and a device may never end.
class TRegularFile {
public:
    explicit TRegularFile(const std::string& path);
    ~TRegularFile();
    TRegularFile(const TRegularFile&) = delete;
    TRegularFile& operator=(const TRegularFile&) = delete;

    bool IsOpen() const { return Fd >= 0; }
    // Why it is not open: the system's reason, or "Not a regular file".
    const std::string& Error() const { return Reason; }
    // In bytes, when it was opened.
    std::int64_t Size() const { return Bytes; }
    // Open for reading; -1 when not open. Stays owned by this object.
    int Descriptor() const { return Fd; }

    // The whole file, up to the size it had when opened.
    QByteArray ReadAll() const;

private:
    int Fd = -1;
    std::string Reason;
    std::int64_t Bytes = 0;
};

}  // namespace Mivel

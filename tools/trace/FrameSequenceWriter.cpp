#include "FrameSequenceWriter.h"

#include "PngEncoder.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace {

unsigned encoderCount()
{
    return std::max(1u, std::thread::hardware_concurrency());
}

// Where frame `number` (from 1) goes in `dir`.
std::string framePath(const std::string& dir, std::uint64_t number)
{
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06llu.png", static_cast<unsigned long long>(number));
    return (std::filesystem::path(dir) / name).string();
}

}  // namespace

FrameSequenceWriter::FrameSequenceWriter(std::string dir)
    : dir_(std::move(dir))
    , maxInHand_(2 * encoderCount() + 2)  // each encoder busy, with one more frame waiting for it
{
}

FrameSequenceWriter::~FrameSequenceWriter()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    queued_.notify_all();
    for (std::thread& encoder : encoders_)
        encoder.join();
}

bool FrameSequenceWriter::open()
{
    std::error_code error;
    std::filesystem::create_directory(dir_, error);
    if (error == std::errc::file_exists)  // as something other than a folder
        error = std::make_error_code(std::errc::not_a_directory);
    if (!error && ::access(dir_.c_str(), W_OK | X_OK) != 0)
        error = std::error_code(errno, std::generic_category());
    if (error) {
        error_ = "frames \"" + dir_ + "\": " + error.message();
        return false;
    }
    for (unsigned i = 0; i < encoderCount(); ++i)
        encoders_.emplace_back(&FrameSequenceWriter::encodeFrames, this);
    return true;
}

bool FrameSequenceWriter::add(const QImage& frame)
{
    std::unique_lock<std::mutex> lock(mutex_);
    toEncode_.emplace_back(nextToQueue_++, frame);
    queued_.notify_one();
    return writeUntilInHand(lock, maxInHand_ - 1);
}

bool FrameSequenceWriter::finish()
{
    std::unique_lock<std::mutex> lock(mutex_);
    return writeUntilInHand(lock, 0);
}

bool FrameSequenceWriter::writeUntilInHand(std::unique_lock<std::mutex>& lock, std::size_t count)
{
    for (;;) {
        for (auto next = toWrite_.find(nextToWrite_); next != toWrite_.end(); next = toWrite_.find(nextToWrite_)) {
            const QByteArray bytes = std::move(next->second);
            toWrite_.erase(next);
            const std::string path = framePath(dir_, nextToWrite_);
            lock.unlock();
            const bool written = writeFile(path, bytes);
            lock.lock();
            if (!written)
                return false;
            ++nextToWrite_;
        }
        if (nextToQueue_ - nextToWrite_ <= count)
            return true;
        encoded_.wait(lock);
    }
}

bool FrameSequenceWriter::writeFile(const std::string& path, const QByteArray& bytes)
{
    const std::string temporary = path + ".part";
    const auto fail = [&](int reason) {
        ::unlink(temporary.c_str());
        error_ = "frame \"" + path + "\": " + std::strerror(reason);
        return false;
    };
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return fail(errno);
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t count = ::write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            const int reason = count < 0 ? errno : EIO;
            ::close(fd);
            return fail(reason);
        }
        done += count;
    }
    if (::close(fd) != 0 || std::rename(temporary.c_str(), path.c_str()) != 0)
        return fail(errno);
    return true;
}

void FrameSequenceWriter::encodeFrames()
{
    PngEncoder encoder;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        queued_.wait(lock, [this] { return stopping_ || !toEncode_.empty(); });
        if (stopping_)
            return;
        auto [number, frame] = std::move(toEncode_.front());
        toEncode_.pop_front();
        lock.unlock();
        QByteArray bytes = encoder.encode(frame);
        lock.lock();
        toWrite_.emplace(number, std::move(bytes));
        encoded_.notify_all();
    }
}

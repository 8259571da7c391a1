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

unsigned EncoderCount()
{
    return std::max(1u, std::thread::hardware_concurrency());
}

// Where frame `number` (from 1) goes in `dir`.
std::string FramePath(const std::string& dir, std::uint64_t number)
{
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06llu.png", static_cast<unsigned long long>(number));
    return (std::filesystem::path(dir) / name).string();
}

}  // namespace

TFrameSequenceWriter::TFrameSequenceWriter(std::string dir)
    : Dir(std::move(dir))
    , MaxInHand(2 * EncoderCount() + 2)  // each encoder busy, with one more frame waiting for it
{
}

TFrameSequenceWriter::~TFrameSequenceWriter()
{
    {
        const std::lock_guard<std::mutex> lock(Mutex);
        Stopping = true;
    }
    Queued.notify_all();
    for (std::thread& encoder : Encoders)
        encoder.join();
}

bool TFrameSequenceWriter::Open()
{
    std::error_code error;
    std::filesystem::create_directory(Dir, error);
    if (error == std::errc::file_exists)  // as something other than a folder
        error = std::make_error_code(std::errc::not_a_directory);
    if (!error && ::access(Dir.c_str(), W_OK | X_OK) != 0)
        error = std::error_code(errno, std::generic_category());
    if (error) {
        ErrorMessage = "frames \"" + Dir + "\": " + error.message();
        return false;
    }
    for (unsigned i = 0; i < EncoderCount(); ++i)
        Encoders.emplace_back(&TFrameSequenceWriter::EncodeFrames, this);
    return true;
}

bool TFrameSequenceWriter::Add(const QImage& frame)
{
    std::unique_lock<std::mutex> lock(Mutex);
    ToEncode.emplace_back(NextToQueue++, frame);
    Queued.notify_one();
    return WriteUntilInHand(lock, MaxInHand - 1);
}

bool TFrameSequenceWriter::Finish()
{
    std::unique_lock<std::mutex> lock(Mutex);
    return WriteUntilInHand(lock, 0);
}

bool TFrameSequenceWriter::WriteUntilInHand(std::unique_lock<std::mutex>& lock, std::size_t count)
{
    for (;;) {
        for (auto next = ToWrite.find(NextToWrite); next != ToWrite.end(); next = ToWrite.find(NextToWrite)) {
            const QByteArray bytes = std::move(next->second);
            ToWrite.erase(next);
            const std::string path = FramePath(Dir, NextToWrite);
            lock.unlock();
            const bool written = WriteFile(path, bytes);
            lock.lock();
            if (!written)
                return false;
            ++NextToWrite;
        }
        if (NextToQueue - NextToWrite <= count)
            return true;
        Encoded.wait(lock);
    }
}

bool TFrameSequenceWriter::WriteFile(const std::string& path, const QByteArray& bytes)
{
    const std::string temporary = path + ".part";
    const auto fail = [&](int reason) {
        ::unlink(temporary.c_str());
        ErrorMessage = "frame \"" + path + "\": " + std::strerror(reason);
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

void TFrameSequenceWriter::EncodeFrames()
{
    TPngEncoder encoder;
    std::unique_lock<std::mutex> lock(Mutex);
    for (;;) {
        Queued.wait(lock, [this] { return Stopping || !ToEncode.empty(); });
        if (Stopping)
            return;
        auto [number, frame] = std::move(ToEncode.front());
        ToEncode.pop_front();
        lock.unlock();
        QByteArray bytes = encoder.Encode(frame);
        lock.lock();
        ToWrite.emplace(number, std::move(bytes));
        Encoded.notify_all();
    }
}

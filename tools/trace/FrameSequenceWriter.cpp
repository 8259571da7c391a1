/*
 * Turns a run of pictures into numbered PNG files, encoding on several threads but writing in
 * order on the caller's thread. Add queues a frame, EncodeFrames leaves its bytes in ToWrite, and
 * WriteUntilInHand, run by Add and Finish, stores them. Mutex guards the queues, the counters and
 * the recorded failure; Queued wakes the workers and Encoded wakes the caller. Open has to succeed
 * first, as it starts the workers, and Finish belongs before destruction, which drops whatever is
 * still waiting.
 */
#include "tools/trace/FrameSequenceWriter.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <new>
#include <optional>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace Mivel {

namespace {

unsigned EncoderCount()
{
    // hardware_concurrency may return 0 when the count is unknown.
    return std::max(1u, std::thread::hardware_concurrency());
}

// Where frame `number` (from 1) goes in `dir`.
std::string FramePath(const std::string& dir, std::uint64_t number)
{
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06llu.png", static_cast<unsigned long long>(number));
    return (std::filesystem::path(dir) / name).string();
}

// A name FramePath gives: "frame-", six digits or more, ".png".
bool IsFrameName(std::string_view name)
{
    constexpr std::string_view Prefix = "frame-";
    constexpr std::string_view Suffix = ".png";
    // The length check comes first so that the subtraction below cannot wrap; the shortest match
    // has 16 characters, as in frame-000001.png.
    if (name.size() < Prefix.size() + 6 + Suffix.size() || !name.starts_with(Prefix) || !name.ends_with(Suffix))
        return false;
    const std::string_view digits = name.substr(Prefix.size(), name.size() - Prefix.size() - Suffix.size());
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The frames `dir` holds.
std::vector<std::filesystem::path> FramesIn(const std::string& dir, std::error_code& error)
{
    std::vector<std::filesystem::path> frames;
    // After an error the list may be incomplete, so the caller has to check `error` before using
    // it.
    for (std::filesystem::directory_iterator entry(dir, error), end; !error && entry != end; entry.increment(error)) {
        if (IsFrameName(entry->path().filename().string()))
            frames.push_back(entry->path());
    }
    return frames;
}

// What a worker's failure says.
std::string Reason(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
        return std::strerror(ENOMEM);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "cannot be encoded";
    }
}

}  // namespace

TFrameSequenceWriter::TFrameSequenceWriter(std::string dir, TEncode encode)
    : Dir(std::move(dir))
    , Encode(std::move(encode))
    , MaxInHand(2 * EncoderCount() + 2)  // each encoder busy, with one more frame waiting for it
{
}

TFrameSequenceWriter::~TFrameSequenceWriter()
{
    {
        // Set under the mutex, or a worker just about to wait could miss the wake-up and never be
        // joined.
        const std::lock_guard<std::mutex> lock(Mutex);
        Stopping = true;
    }
    Queued.notify_all();
    for (std::thread& encoder : Encoders)
        encoder.join();
}

bool TFrameSequenceWriter::Open(bool replaceFrames)
{
    std::error_code error;
    std::filesystem::create_directory(Dir, error);
    if (error == std::errc::file_exists)  // as something other than a folder
        error = std::make_error_code(std::errc::not_a_directory);
    if (!error && ::access(Dir.c_str(), W_OK | X_OK) != 0)
        error = std::error_code(errno, std::generic_category());
    std::vector<std::filesystem::path> earlier;
    if (!error)
        earlier = FramesIn(Dir, error);
    if (error) {
        ErrorMessage = "frames \"" + Dir + "\": " + error.message();
        return false;
    }
    if (!earlier.empty() && !replaceFrames) {
        ErrorMessage = "frames \"" + Dir + "\": holds the frames of an earlier run; --force removes them";
        return false;
    }
    for (const std::filesystem::path& frame : earlier) {
        // remove also returns false, without an error, when the file is already gone; that is no
        // failure here.
        if (!std::filesystem::remove(frame, error) && error) {
            ErrorMessage = "frame \"" + frame.string() + "\": " + error.message();
            return false;
        }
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

// Called with the lock held, and returns with it held. Frames in hand are those queued, being
// encoded or waiting to be written. If frame 3 is encoded before frame 2, it stays in ToWrite
// until 2 is stored. A false return ends the sequence: NextToWrite stays at the failed frame.
bool TFrameSequenceWriter::WriteUntilInHand(std::unique_lock<std::mutex>& lock, std::size_t count)
{
    for (;;) {
        for (auto next = ToWrite.find(NextToWrite); next != ToWrite.end(); next = ToWrite.find(NextToWrite)) {
            const QByteArray bytes = std::move(next->second);
            ToWrite.erase(next);
            const std::string path = FramePath(Dir, NextToWrite);
            // Workers need the lock to hand over their results, so it is not held during the slow
            // file write.
            lock.unlock();
            const bool written = WriteFile(path, bytes);
            lock.lock();
            if (!written)
                return false;
            ++NextToWrite;
        }
        // A failure is reported only when its turn comes: if frame 5 fails, frames 1 to 4 are
        // still written first.
        if (FailedFrame == NextToWrite) {
            ErrorMessage = "frame \"" + FramePath(Dir, NextToWrite) + "\": " + Reason(Failure);
            return false;
        }
        if (NextToQueue - NextToWrite <= count)
            return true;
        Encoded.wait(lock);
    }
}

bool TFrameSequenceWriter::WriteFile(const std::string& path, const QByteArray& bytes)
{
    const std::string temporary = path + ".part";
    // Takes the reason by value, because the unlink may itself change errno.
    const auto fail = [&](int reason) {
        ::unlink(temporary.c_str());
        ErrorMessage = "frame \"" + path + "\": " + std::strerror(reason);
        return false;
    };
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return fail(errno);
    // write may accept only part of the data, so the loop goes on from `done` until nothing is
    // left.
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
    // close can still report a write error, so the rename comes after it. The final name thus
    // appears only once all bytes have been accepted.
    if (::close(fd) != 0 || std::rename(temporary.c_str(), path.c_str()) != 0)
        return fail(errno);
    return true;
}

void TFrameSequenceWriter::EncodeFrames()
{
    std::optional<TPngEncoder> encoder;  // made with the first frame, whose failure it then is
    std::unique_lock<std::mutex> lock(Mutex);
    for (;;) {
        Queued.wait(lock, [this] { return Stopping || !ToEncode.empty(); });
        if (Stopping)
            return;
        auto [number, frame] = std::move(ToEncode.front());
        ToEncode.pop_front();
        lock.unlock();
        // Thrown out of this thread, an exception would end the program.
        try {
            if (!encoder)
                encoder.emplace();
            QByteArray bytes = Encode(*encoder, frame);
            lock.lock();
            ToWrite.emplace(number, std::move(bytes));
        } catch (...) {
            // The exception came either from encoding, without the lock, or from storing the
            // result, with it held.
            if (!lock.owns_lock())
                lock.lock();
            // Workers finish in no fixed order; the lowest failed number is kept because the
            // writer reaches that one first.
            if (!FailedFrame || number < FailedFrame) {
                FailedFrame = number;
                Failure = std::current_exception();
            }
        }
        Encoded.notify_all();
    }
}

}  // namespace Mivel

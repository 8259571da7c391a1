#pragma once

#include <QByteArray>
#include <QImage>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Writes frames as DIR/frame-000001.png, frame-000002.png... Worker threads,
// one per core, encode them; the caller's thread writes each file, in order,
// under a temporary name renamed when complete, so that the files present
// are always whole and numbered without gaps. A few frames at most are in
// hand at once: add() waits for the encoders when they fall behind.
class FrameSequenceWriter {
public:
    explicit FrameSequenceWriter(std::string dir);
    ~FrameSequenceWriter();
    FrameSequenceWriter(const FrameSequenceWriter&) = delete;
    FrameSequenceWriter& operator=(const FrameSequenceWriter&) = delete;

    // Makes the folder if it is missing (not its parent) and checks that it
    // can be written in.
    bool open();
    // Queues the next frame; false once a file could not be written.
    bool add(const QImage& frame);
    // Writes the frames still in hand.
    bool finish();
    // What went wrong, naming the folder or file.
    const std::string& error() const { return error_; }

private:
    // Writes the encoded frames in order until at most `count` are left in
    // hand; the lock is held on entry and exit, not while writing.
    bool writeUntilInHand(std::unique_lock<std::mutex>& lock, std::size_t count);
    bool writeFile(const std::string& path, const QByteArray& bytes);
    void encodeFrames();

    std::string dir_;
    std::string error_;
    std::size_t maxInHand_;
    std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable encoded_;
    std::deque<std::pair<std::uint64_t, QImage>> toEncode_;
    std::map<std::uint64_t, QByteArray> toWrite_;
    std::uint64_t nextToQueue_ = 1;
    std::uint64_t nextToWrite_ = 1;
    bool stopping_ = false;
    std::vector<std::thread> encoders_;
};

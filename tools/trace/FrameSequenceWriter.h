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
// hand at once: Add() waits for the encoders when they fall behind.
class TFrameSequenceWriter {
public:
    explicit TFrameSequenceWriter(std::string dir);
    ~TFrameSequenceWriter();
    TFrameSequenceWriter(const TFrameSequenceWriter&) = delete;
    TFrameSequenceWriter& operator=(const TFrameSequenceWriter&) = delete;

    // Makes the folder if it is missing (not its parent) and checks that it
    // can be written in.
    bool Open();
    // Queues the next frame; false once a file could not be written.
    bool Add(const QImage& frame);
    // Writes the frames still in hand.
    bool Finish();
    // What went wrong, naming the folder or file.
    const std::string& Error() const { return ErrorMessage; }

private:
    // Writes the encoded frames in order until at most `count` are left in
    // hand; the lock is held on entry and exit, not while writing.
    bool WriteUntilInHand(std::unique_lock<std::mutex>& lock, std::size_t count);
    bool WriteFile(const std::string& path, const QByteArray& bytes);
    void EncodeFrames();

    std::string Dir;
    std::string ErrorMessage;
    std::size_t MaxInHand;
    std::mutex Mutex;
    std::condition_variable Queued;
    std::condition_variable Encoded;
    std::deque<std::pair<std::uint64_t, QImage>> ToEncode;
    std::map<std::uint64_t, QByteArray> ToWrite;
    std::uint64_t NextToQueue = 1;
    std::uint64_t NextToWrite = 1;
    bool Stopping = false;
    std::vector<std::thread> Encoders;
};

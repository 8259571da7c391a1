#pragma once

#include "tools/trace/PngEncoder.h"

#include <QByteArray>
#include <QImage>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Mivel {

// Writes frames as DIR/frame-000001.png, frame-000002.png... Worker threads,
// one per core, encode them; the caller's thread writes each file, in order,
// under a temporary name renamed when complete, so that the files present
// are always whole and numbered without gaps. A few frames at most are in
// hand at once: Add() waits for the encoders when they fall behind. A
// frame that cannot be encoded, for want of memory say, ends the run with an
// error naming it, as a file that cannot be written does.
class TFrameSequenceWriter {
public:
    // How a worker encodes a frame, with its own encoder; another way can
    // take its place, to make a frame fail.
    using TEncode = std::function<QByteArray(TPngEncoder& encoder, const QImage& frame)>;

    explicit TFrameSequenceWriter(std::string dir, TEncode encode = &TPngEncoder::Encode);
    ~TFrameSequenceWriter();
    TFrameSequenceWriter(const TFrameSequenceWriter&) = delete;
    TFrameSequenceWriter& operator=(const TFrameSequenceWriter&) = delete;

    // Makes the folder if it is missing (not its parent) and checks that it
    // can be written in. A folder holding frames is refused, as an earlier
    // run's later frames would stay behind the new ones, unless
    // `replaceFrames`: then those frames, and nothing else, are removed.
    bool Open(bool replaceFrames);
    // Queues the next frame; false once a frame could not be encoded or its
    // file written.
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
    TEncode Encode;
    std::string ErrorMessage;
    std::size_t MaxInHand;
    std::mutex Mutex;
    std::condition_variable Queued;
    std::condition_variable Encoded;
    std::deque<std::pair<std::uint64_t, QImage>> ToEncode;
    std::map<std::uint64_t, QByteArray> ToWrite;
    std::uint64_t NextToQueue = 1;
    std::uint64_t NextToWrite = 1;
    std::uint64_t FailedFrame = 0;  // the first frame that could not be encoded, if any
    std::exception_ptr Failure;     // why
    bool Stopping = false;
    std::vector<std::thread> Encoders;
};

}  // namespace Mivel

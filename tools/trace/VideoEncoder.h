#pragma once

#include "TraceOptions.h"

#include <QImage>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

#include <string>

// Encodes frames into a video with ffmpeg, which reads them as raw pixels on
// its standard input: no picture files on the way. The video is written
// beside its final name under a temporary one, and renamed once ffmpeg has
// finished well. A GIF takes two passes over the same frames: the first
// makes its palette.
class VideoEncoder {
public:
    // `frameRate` as ffmpeg reads it: "100/3", "25", "12.5".
    VideoEncoder(std::string path, VideoFormat format, QSize frameSize, QString frameRate);

    // Finds ffmpeg on PATH and makes the temporary files, so that a missing
    // program or a folder that cannot be written shows before any work.
    bool open();
    int passCount() const { return format_ == VideoFormat::Gif ? 2 : 1; }
    // Starts ffmpeg for the next pass.
    bool startPass();
    // Hands ffmpeg the next frame (Format_RGB32 of the frame size); waits
    // until ffmpeg has taken it, so that frames do not pile up.
    bool addFrame(const QImage& frame);
    // Lets ffmpeg finish the pass; after the last one, the video is in place.
    bool finishPass();
    // What went wrong, naming the video.
    const std::string& error() const { return error_; }

private:
    QStringList passArguments() const;
    bool fail(const std::string& reason);
    bool ffmpegFailed();

    std::string path_;
    VideoFormat format_;
    QSize frameSize_;
    QString frameRate_;
    QString ffmpeg_;
    QTemporaryFile output_;
    QTemporaryFile palette_;
    QProcess process_;
    int pass_ = 0;
    std::string error_;
};

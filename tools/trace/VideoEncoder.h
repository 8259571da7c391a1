#pragma once

#include "tools/trace/TraceOptions.h"

#include <QImage>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

#include <string>

namespace Mivel {

// Encodes frames into a video with ffmpeg, which reads them as raw pixels on
// its standard input: no picture files on the way. The video is written
// beside its final name under a temporary one, and renamed once ffmpeg has
// finished well. A GIF takes two passes over the same frames: the first
// makes its palette.
class TVideoEncoder {
public:
    // `frameRate` as ffmpeg reads it: "100/3", "25", "12.5".
    TVideoEncoder(std::string path, TVideoFormat format, QSize frameSize, QString frameRate);

    // Finds ffmpeg on PATH and makes the temporary files, so that a missing
    // program or a folder that cannot be written shows before any work.
    bool Open();
    int PassCount() const { return Format == TVideoFormat::Gif ? 2 : 1; }
    // Starts ffmpeg for the next pass.
    bool StartPass();
    // Hands ffmpeg the next frame (Format_RGB32 of the frame size); waits
    // until ffmpeg has taken it, so that frames do not pile up.
    bool AddFrame(const QImage& frame);
    // Lets ffmpeg finish the pass; after the last one, the video is in place.
    bool FinishPass();
    // What went wrong, naming the video.
    const std::string& Error() const { return ErrorMessage; }

private:
    QStringList PassArguments() const;
    bool Fail(const std::string& reason);
    bool FfmpegFailed();

    std::string Path;
    TVideoFormat Format;
    QSize FrameSize;
    QString FrameRate;
    QString Ffmpeg;
    QTemporaryFile Output;
    QTemporaryFile Palette;
    QProcess Process;
    int Pass = 0;
    std::string ErrorMessage;
};

}  // namespace Mivel

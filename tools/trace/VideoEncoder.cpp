#include "VideoEncoder.h"

#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>
#include <sys/stat.h>
#include <system_error>

namespace {

// A path ffmpeg takes as a plain file whatever its name holds, a colon
// included.
QString fileUrl(const QString& path)
{
    return QStringLiteral("file:") + path;
}

// ffmpeg's last line of complaint, if it said anything.
std::string lastLine(const QByteArray& text)
{
    const QList<QByteArray> lines = text.trimmed().split('\n');
    return lines.last().trimmed().toStdString();
}

}  // namespace

VideoEncoder::VideoEncoder(std::string path, VideoFormat format, QSize frameSize, QString frameRate)
    : path_(std::move(path))
    , format_(format)
    , frameSize_(frameSize)
    , frameRate_(std::move(frameRate))
    , output_(QString::fromStdString(path_) + QStringLiteral(".XXXXXX"))
    , palette_(QDir::tempPath() + QStringLiteral("/mivel-trace-palette-XXXXXX.png"))
{
}

bool VideoEncoder::open()
{
    ffmpeg_ = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg_.isEmpty()) {
        error_ = "--video needs ffmpeg, and there is none on PATH";
        return false;
    }
    if (!output_.open())
        return fail(output_.errorString().toStdString());
    output_.close();
    // ffmpeg keeps the temporary file's private mode; the video gets the one
    // a new file gets.
    const mode_t umask = ::umask(0);
    ::umask(umask);
    if (::chmod(QFile::encodeName(output_.fileName()).constData(), 0666 & ~umask) != 0)
        return fail(std::strerror(errno));
    if (format_ == VideoFormat::Gif) {
        if (!palette_.open()) {
            error_ = "palette \"" + palette_.fileTemplate().toStdString() + "\": " + palette_.errorString().toStdString();
            return false;
        }
        palette_.close();
    }
    return true;
}

QStringList VideoEncoder::passArguments() const
{
    const QString size = QStringLiteral("%1x%2").arg(frameSize_.width()).arg(frameSize_.height());
    // QImage::Format_RGB32 is 0xffRRGGBB in the machine's byte order.
    const QString pixels = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? QStringLiteral("bgr0") : QStringLiteral("0rgb");
    QStringList arguments{"-hide_banner", "-loglevel", "error", "-f", "rawvideo", "-pix_fmt", pixels,
                          "-video_size", size, "-framerate", frameRate_, "-i", "pipe:0"};
    const QString output = fileUrl(output_.fileName());
    switch (format_) {
    case VideoFormat::Mp4:
        // yuv420p needs an even width and height: an odd one gains a copy of
        // the last column or row.
        if (frameSize_.width() % 2 || frameSize_.height() % 2) {
            arguments << "-vf"
                      << QStringLiteral("pad=%1:%2,fillborders=right=%3:bottom=%4:mode=smear")
                             .arg(frameSize_.width() + frameSize_.width() % 2)
                             .arg(frameSize_.height() + frameSize_.height() % 2)
                             .arg(frameSize_.width() % 2)
                             .arg(frameSize_.height() % 2);
        }
        arguments << "-c:v" << "libx264" << "-pix_fmt" << "yuv420p" << "-f" << "mp4" << "-y" << output;
        break;
    case VideoFormat::WebM:
        // The fastest settings: ten times faster than the default ones, for
        // a file half as large again at much the same PSNR (45 dB, not 46).
        arguments << "-c:v" << "libvpx-vp9" << "-pix_fmt" << "yuv420p" << "-crf" << "32" << "-b:v" << "0"
                  << "-deadline" << "realtime" << "-cpu-used" << "8" << "-row-mt" << "1" << "-f" << "webm" << "-y"
                  << output;
        break;
    case VideoFormat::Gif:
        if (pass_ == 1) {
            arguments << "-vf" << "palettegen" << "-f" << "image2" << "-update" << "1" << "-y"
                      << fileUrl(palette_.fileName());
        } else {
            // The map's flat colours need no dithering, which would only
            // add noise and size.
            arguments << "-i" << fileUrl(palette_.fileName()) << "-lavfi" << "[0:v][1:v]paletteuse=dither=none"
                      << "-f" << "gif" << "-y" << output;
        }
        break;
    }
    return arguments;
}

bool VideoEncoder::startPass()
{
    ++pass_;
    process_.setStandardOutputFile(QProcess::nullDevice());
    // A wider pipe takes a frame in two writes rather than a few dozen,
    // which halves what piping costs; where it cannot widen, it still works.
    process_.setChildProcessModifier([] { ::fcntl(STDIN_FILENO, F_SETPIPE_SZ, 1 << 20); });
    process_.start(ffmpeg_, passArguments());
    if (!process_.waitForStarted(-1))
        return fail("ffmpeg (" + ffmpeg_.toStdString() + ") did not start: " + process_.errorString().toStdString());
    return true;
}

bool VideoEncoder::addFrame(const QImage& frame)
{
    process_.write(reinterpret_cast<const char*>(frame.constBits()), frame.sizeInBytes());
    while (process_.bytesToWrite() > 0) {
        if (!process_.waitForBytesWritten(-1))
            return ffmpegFailed();
    }
    return true;
}

bool VideoEncoder::finishPass()
{
    process_.closeWriteChannel();
    process_.waitForFinished(-1);
    if (process_.exitStatus() != QProcess::NormalExit || process_.exitCode() != 0)
        return ffmpegFailed();
    // ffmpeg ends with status 0 even when it could not write the end of the
    // file, on a full disk for one; at its log level anything said is an error.
    if (const std::string said = lastLine(process_.readAllStandardError()); !said.empty())
        return fail("ffmpeg reported an error: " + said);
    if (pass_ < passCount())
        return true;
    std::error_code error;
    std::filesystem::rename(output_.fileName().toStdString(), path_, error);
    if (error)
        return fail(error.message());
    output_.setAutoRemove(false);
    return true;
}

bool VideoEncoder::fail(const std::string& reason)
{
    error_ = "video \"" + path_ + "\": " + reason;
    return false;
}

// ffmpeg stopped reading or ended badly: waits for it to end and says how.
bool VideoEncoder::ffmpegFailed()
{
    process_.closeWriteChannel();
    process_.waitForFinished(-1);
    std::string how = process_.exitStatus() != QProcess::NormalExit ? "ffmpeg crashed"
                      : process_.exitCode() == 0 ? "ffmpeg stopped reading the frames"
                                                 : "ffmpeg failed with exit status " + std::to_string(process_.exitCode());
    const std::string said = lastLine(process_.readAllStandardError());
    if (!said.empty())
        how += ": " + said;
    return fail(how);
}

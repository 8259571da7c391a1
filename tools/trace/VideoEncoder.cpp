#include "tools/trace/VideoEncoder.h"

#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>
#include <sys/stat.h>
#include <system_error>

namespace Mivel {

namespace {

// A path ffmpeg takes as a plain file whatever its name holds, a colon
// included.
QString FileUrl(const QString& path)
{
    return QStringLiteral("file:") + path;
}

// ffmpeg's last line of complaint, if it said anything.
std::string LastLine(const QByteArray& text)
{
    const QList<QByteArray> lines = text.trimmed().split('\n');
    return lines.last().trimmed().toStdString();
}

}  // namespace

TVideoEncoder::TVideoEncoder(std::string path, TVideoFormat format, QSize frameSize, QString frameRate)
    : Path(std::move(path))
    , Format(format)
    , FrameSize(frameSize)
    , FrameRate(std::move(frameRate))
    , Output(QString::fromStdString(Path) + QStringLiteral(".XXXXXX"))
    , Palette(QDir::tempPath() + QStringLiteral("/mivel-trace-palette-XXXXXX.png"))
{
}

bool TVideoEncoder::Open()
{
    Ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (Ffmpeg.isEmpty()) {
        ErrorMessage = "--video needs ffmpeg, and there is none on PATH";
        return false;
    }
    if (!Output.open())
        return Fail(Output.errorString().toStdString());
    Output.close();
    // ffmpeg keeps the temporary file's private mode; the video gets the one
    // a new file gets.
    const mode_t umask = ::umask(0);
    ::umask(umask);
    if (::chmod(QFile::encodeName(Output.fileName()).constData(), 0666 & ~umask) != 0)
        return Fail(std::strerror(errno));
    if (Format == TVideoFormat::Gif) {
        if (!Palette.open()) {
            ErrorMessage = "palette \"" + Palette.fileTemplate().toStdString() + "\": " + Palette.errorString().toStdString();
            return false;
        }
        Palette.close();
    }
    return true;
}

QStringList TVideoEncoder::PassArguments() const
{
    const QString size = QStringLiteral("%1x%2").arg(FrameSize.width()).arg(FrameSize.height());
    // QImage::Format_RGB32 is 0xffRRGGBB in the machine's byte order.
    const QString pixels = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? QStringLiteral("bgr0") : QStringLiteral("0rgb");
    QStringList arguments{"-hide_banner", "-loglevel", "error", "-f", "rawvideo", "-pix_fmt", pixels,
                          "-video_size", size, "-framerate", FrameRate, "-i", "pipe:0"};
    const QString output = FileUrl(Output.fileName());
    switch (Format) {
    case TVideoFormat::Mp4:
        // yuv420p needs an even width and height: an odd one gains a copy of
        // the last column or row.
        if (FrameSize.width() % 2 || FrameSize.height() % 2) {
            arguments << "-vf"
                      << QStringLiteral("pad=%1:%2,fillborders=right=%3:bottom=%4:mode=smear")
                             .arg(FrameSize.width() + FrameSize.width() % 2)
                             .arg(FrameSize.height() + FrameSize.height() % 2)
                             .arg(FrameSize.width() % 2)
                             .arg(FrameSize.height() % 2);
        }
        arguments << "-c:v" << "libx264" << "-pix_fmt" << "yuv420p" << "-f" << "mp4" << "-y" << output;
        break;
    case TVideoFormat::WebM:
        // The fastest settings: ten times faster than the default ones, for
        // a file half as large again at much the same PSNR (45 dB, not 46).
        arguments << "-c:v" << "libvpx-vp9" << "-pix_fmt" << "yuv420p" << "-crf" << "32" << "-b:v" << "0"
                  << "-deadline" << "realtime" << "-cpu-used" << "8" << "-row-mt" << "1" << "-f" << "webm" << "-y"
                  << output;
        break;
    case TVideoFormat::Gif:
        if (Pass == 1) {
            arguments << "-vf" << "palettegen" << "-f" << "image2" << "-update" << "1" << "-y"
                      << FileUrl(Palette.fileName());
        } else {
            // The map's flat colours need no dithering, which would only
            // add noise and size.
            arguments << "-i" << FileUrl(Palette.fileName()) << "-lavfi" << "[0:v][1:v]paletteuse=dither=none"
                      << "-f" << "gif" << "-y" << output;
        }
        break;
    }
    return arguments;
}

bool TVideoEncoder::StartPass()
{
    ++Pass;
    Process.setStandardOutputFile(QProcess::nullDevice());
    // A wider pipe takes a frame in two writes rather than a few dozen,
    // which halves what piping costs; where it cannot widen, it still works.
    Process.setChildProcessModifier([] { ::fcntl(STDIN_FILENO, F_SETPIPE_SZ, 1 << 20); });
    Process.start(Ffmpeg, PassArguments());
    if (!Process.waitForStarted(-1))
        return Fail("ffmpeg (" + Ffmpeg.toStdString() + ") did not start: " + Process.errorString().toStdString());
    return true;
}

bool TVideoEncoder::AddFrame(const QImage& frame)
{
    Process.write(reinterpret_cast<const char*>(frame.constBits()), frame.sizeInBytes());
    while (Process.bytesToWrite() > 0) {
        if (!Process.waitForBytesWritten(-1))
            return FfmpegFailed();
    }
    return true;
}

bool TVideoEncoder::FinishPass()
{
    Process.closeWriteChannel();
    Process.waitForFinished(-1);
    if (Process.exitStatus() != QProcess::NormalExit || Process.exitCode() != 0)
        return FfmpegFailed();
    // ffmpeg ends with status 0 even when it could not write the end of the
    // file, on a full disk for one; at its log level anything said is an error.
    if (const std::string said = LastLine(Process.readAllStandardError()); !said.empty())
        return Fail("ffmpeg reported an error: " + said);
    if (Pass < PassCount())
        return true;
    std::error_code error;
    std::filesystem::rename(Output.fileName().toStdString(), Path, error);
    if (error)
        return Fail(error.message());
    Output.setAutoRemove(false);
    return true;
}

bool TVideoEncoder::Fail(const std::string& reason)
{
    ErrorMessage = "video \"" + Path + "\": " + reason;
    return false;
}

// ffmpeg stopped reading or ended badly: waits for it to end and says how.
bool TVideoEncoder::FfmpegFailed()
{
    Process.closeWriteChannel();
    Process.waitForFinished(-1);
    std::string how = Process.exitStatus() != QProcess::NormalExit ? "ffmpeg crashed"
                      : Process.exitCode() == 0 ? "ffmpeg stopped reading the frames"
                                                 : "ffmpeg failed with exit status " + std::to_string(Process.exitCode());
    const std::string said = LastLine(Process.readAllStandardError());
    if (!said.empty())
        how += ": " + said;
    return Fail(how);
}

}  // namespace Mivel

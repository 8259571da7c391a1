/*
 * Writes the traffic model's current frame to a PNG, either on demand, with a notice over the map,
 * or once after a delay in a run that then ends. Both ways let the traffic catch up first and then
 * go through SaveFrame, which reports a failure as a TFileError. On demand, that error reaches the
 * caller; in the delayed run it becomes a line on stderr and an exit status.
 */
#include "app/screenshots/Screenshots.h"

#include "app/Application.h"
#include "app/overlay/Notice.h"
#include "app/Unit1.h"
#include "traffic/Traffic.h"

#include "display/PngFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <optional>

namespace Mivel {

namespace {

// This file's texts, in the user's language once the translations are installed.
struct TTexts {
    Q_DECLARE_TR_FUNCTIONS(Screenshots)
};

// The message shows the path as the caller gave it, while the error also carries the absolute one.
TFileError CannotSave(const QString& path, const QString& reason)
{
    const QString full = QFileInfo(path).absoluteFilePath();
    return TFileError(TTexts::tr("Cannot save the picture \"%1\". %2.").arg(path, reason).toStdString(),
                      full.toStdString());
}

}  // namespace

void SaveFrame(const QImage& frame, const QString& path)
{
    if (frame.isNull())
        throw CannotSave(path, TTexts::tr("There is no map to save"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw CannotSave(path, file.errorString());
    // A failure that leaves no error on the file itself is put down to the encoding.
    if (!WritePng(frame, file))
        throw CannotSave(path, file.error() != QFileDevice::NoError ? file.errorString()
                                                                     : TTexts::tr("The picture cannot be encoded"));
}

QString ScreenshotPath(const QString& folder, const QDateTime& now)
{
    const QString stem = QDir(folder).filePath(now.toString(QStringLiteral("'mivel-'yyyy-MM-dd-HHmmss")));
    QString path = stem + QStringLiteral(".png");
    // When the plain name is taken, the first number tried is 2, then 3, and so on until a name is
    // free.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QStringLiteral("%1-%2.png").arg(stem).arg(n);
    return path;
}

void TakeScreenshot(TTraffic& traffic, QWidget* map, QString folder)
{
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // This also succeeds when the folder is already there.
    if (!QDir().mkpath(folder))
        throw CannotSave(folder, TTexts::tr("The folder cannot be made"));
    const QString path = ScreenshotPath(folder, QDateTime::currentDateTime());
    // Unseen, the frame may be ticks behind its trains.
    traffic.CatchUp();
    SaveFrame(traffic.Model().Frame(), path);

    TNotice::Post(map, TTexts::tr("Screenshot saved: %1").arg(QDir::toNativeSeparators(path)));
}

int RunThenScreenshot(TForm1& form, double seconds, const QString& path)
{
    std::optional<int> status;  // set once the screenshot is due
    // Capturing by reference works because the timer fires inside exec() below, while this
    // function's variables still exist. A delay of 1.5 seconds becomes 1500 ms.
    QTimer::singleShot(static_cast<int>(std::lround(seconds * 1000)), &form, [&form, &status, path] {
        try {
            // Unseen, the frame may be ticks behind its trains.
            form.Traffic().CatchUp();
            SaveFrame(form.Traffic().Model().Frame(), path);
            status = 0;
        } catch (const std::exception& error) {
            // The error is turned into a status here, as an exception must not pass through Qt's
            // event loop.
            std::fprintf(stderr, "mivel: %s\n", error.what());
            status = 1;
        }
        QCoreApplication::exit(*status);
    });
    QCoreApplication::exec();
    // Still empty when the event loop ended before the timer fired.
    if (status)
        return *status;
    const QString late = TTexts::tr("the window was closed before the screenshot was due; no screenshot was taken");
    std::fprintf(stderr, "mivel: %s\n", qPrintable(late));
    return 3;
}

}  // namespace Mivel

/*
 * Catches the frame up with the simulation, writes it as PNG and reports the outcome. Both entry
 * points go through SaveFrame, whose failures are thrown as TFileError: TakeScreenshot lets them
 * reach its caller, while ScreenshotAndQuit turns them into an exit status.
 */
#include "Screenshots.h"

#include "Application.h"
#include "Notice.h"
#include "Unit1.h"

#include "PaintBox.h"
#include "PngFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

#include <cmath>
#include <cstdio>

namespace {

TFileError CannotSave(const QString& path, const QString& reason)
{
    const QString full = QFileInfo(path).absoluteFilePath();
    // Both arguments go in with one call, so a "%2" inside the path is not replaced by the reason.
    return TFileError(QStringLiteral("Cannot save the picture \"%1\". %2.").arg(path, reason).toStdString(),
                      full.toStdString());
}

}  // namespace

void SaveFrame(const QImage& frame, const QString& path)
{
    // Tested before the file is opened, so a null frame leaves the disk untouched.
    if (frame.isNull())
        throw CannotSave(path, QStringLiteral("There is no map to save"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw CannotSave(path, file.errorString());
    // Without a device error, the failure is put down to the encoding.
    if (!WritePng(frame, file))
        throw CannotSave(path, file.error() != QFileDevice::NoError ? file.errorString()
                                                                     : QStringLiteral("The picture cannot be encoded"));
}

QString ScreenshotPath(const QString& folder, const QDateTime& now)
{
    // The quotes keep the letters of the prefix from being read as date fields, such as "m" for
    // minutes.
    const QString stem = QDir(folder).filePath(now.toString(QStringLiteral("'mivel-'yyyy-MM-dd-HHmmss")));
    QString path = stem + QStringLiteral(".png");
    // If stem.png and stem-2.png exist, the result is stem-3.png.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QStringLiteral("%1-%2.png").arg(stem).arg(n);
    return path;
}

void TakeScreenshot(TForm1& form, QString folder)
{
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!QDir().mkpath(folder))
        throw CannotSave(folder, QStringLiteral("The folder cannot be made"));
    const QString path = ScreenshotPath(folder, QDateTime::currentDateTime());
    // Unseen, the frame may be ticks behind its trains.
    CatchUpFrame(form.Frame, form.Sim);
    SaveFrame(form.Frame.FrameBitmap, path);

    TNotice::Post(form.PaintBox1, QStringLiteral("Screenshot saved: %1").arg(QDir::toNativeSeparators(path)));
}

void ScreenshotAndQuit(TForm1& form, double seconds, const QString& path)
{
    // 1.5 seconds become 1500 ms. With the form as context, the call is dropped if the form is
    // destroyed first.
    QTimer::singleShot(static_cast<int>(std::lround(seconds * 1000)), &form, [&form, path] {
        try {
            CatchUpFrame(form.Frame, form.Sim);
            SaveFrame(form.Frame.FrameBitmap, path);
            QCoreApplication::exit(0);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "mivel: %s\n", error.what());
            QCoreApplication::exit(1);
        }
    });
}

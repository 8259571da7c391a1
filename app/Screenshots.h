#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

class TForm1;

// Saves `frame` as PNG at `path`, whole or not at all: it is written under
// a temporary name and renamed when complete. Throws TFileError naming the
// path when it cannot be written.
void SaveFrame(const QImage& frame, const QString& path);

// Where a screenshot taken at `now` goes in `folder`: named after the date
// and time, with a number added when that name is taken.
QString ScreenshotPath(const QString& folder, const QDateTime& now);

// Saves the window's current frame into `folder` (the user's Pictures
// folder by default, made if missing) and names the file in a notice over
// the map for a few seconds. Throws TFileError when it cannot.
void TakeScreenshot(TForm1& form, QString folder = {});

// Runs the window for `seconds`, then saves its frame at `path` and ends
// the program: status 0, or 1 with the reason on stderr.
void ScreenshotAndQuit(TForm1& form, double seconds, const QString& path);

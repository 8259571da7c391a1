#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

class QWidget;

namespace Mivel {

class TTraffic;
class TForm1;

// Saves `frame` as PNG at `path`, whole or not at all: it is written under
// a temporary name and renamed when complete. Throws TFileError naming the
// path when it cannot be written.
void SaveFrame(const QImage& frame, const QString& path);

// Where a screenshot taken at `now` goes in `folder`: named after the date
// and time, with a number added when that name is taken.
QString ScreenshotPath(const QString& folder, const QDateTime& now);

// Saves the frame of what runs, the map with its trains, into `folder` (the
// user's Pictures folder by default, made if missing) and names the file in a
// notice over `map` for a few seconds. Throws TFileError when it cannot.
void TakeScreenshot(TTraffic& traffic, QWidget* map, QString folder = {});

// Runs the program for `seconds`, then saves the window's frame at `path`
// and ends it. Returns the program's exit status: 0 once the frame is saved;
// 1 when it cannot be, and 3 when the window was closed first, each with a
// line on stderr.
int RunThenScreenshot(TForm1& form, double seconds, const QString& path);

}  // namespace Mivel

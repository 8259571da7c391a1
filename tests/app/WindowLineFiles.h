#pragma once

#include "linefile/LineFileReader.h"

#include <QString>
#include <QTemporaryDir>
#include <QUrl>

namespace Mivel {

class TForm1;

// Line files for the window's tests, over a picture whose every pixel tells
// where it came from, so that a missed update shows:
//  - "two.mivel.json": two lines, A of 6 trains with stations and dwell, B a
//    loop of 4;
//  - "many.mivel.json": one line of 30 trains, more than the city line has;
//  - "eight.mivel.json": one line of 8 trains, fewer than the city line has;
//  - "bad.mivel.json": a file the reader refuses.
class TWindowLineFiles {
public:
    TWindowLineFiles();

    QString Path(const QString& name) const { return Dir.filePath(name); }
    TLineFileLoad Read(const QString& name) const { return ReadLineFile(Path(name).toStdString()); }

private:
    QTemporaryDir Dir;
};

// The ways a user replaces what runs: Ctrl+O, its dialog answered with
// `path`, a drop on the
// window, the opener as both end in it, and Ctrl+Shift+O back to the city
// line.
void OpenWithCtrlO(TForm1& form, const QString& path);
void DropOn(TForm1& form, const QString& path);
// A drop as a file manager makes it, of a name it escapes as it likes.
void DropUrlOn(TForm1& form, const QUrl& url);
void OpenDirectly(TForm1& form, const QString& path);
void BackToTheCityLine(TForm1& form);

// Presses a key of the window's, which works while the window is active, as
// it is again once a dialog over it has closed.
void PressKey(TForm1& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// A refused file is told to nobody, rather than in a message box that would
// wait for an answer.
void RefuseQuietly(TForm1& form);

}  // namespace Mivel

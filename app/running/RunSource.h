#pragma once

#include "line/LineFile.h"

#include <QImage>
#include <QString>

#include <optional>

namespace Mivel {

struct TLineFileLoad;

// Whatever the window is asked to run, however it was asked: the city line,
// or lines over their map's picture (drawn without them), read from a file,
// imported from a feed and held by no file yet, or edited.
struct TRunSource {
    std::optional<TLineFile> Lines;  // none: the city line
    QImage Picture;
    QString Path;  // the file that holds the lines; empty while none does

    static TRunSource CityLine();
    // Read from the file it names, without problems; a load given up moves
    // its lines and picture here rather than copying them.
    static TRunSource LineFile(TLineFileLoad load);
    // Imported from a feed: no file holds it yet.
    static TRunSource Network(const TLineFile& file, const QImage& picture);
    // The editor's document, saved at `path` or, empty, nowhere yet.
    static TRunSource Edited(const TLineFile& file, const QImage& picture, const QString& path);
};

}  // namespace Mivel

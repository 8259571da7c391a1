#pragma once

#include <QImage>
#include <QString>

namespace Mivel {

// Where a line file to be saved at `filePath` finds the map picture at
// `mapPath`: there, when it lies in the file's folder or below; else a copy
// put beside the file, under the picture's name, or a name made free for it
// when another file has that one. Empty `mapPath` (a plain background)
// stays empty.
struct TPictureBeside {
    QString Path;   // the picture to name in the file
    QString Error;  // why it could not be put there; empty when it was
};
TPictureBeside PictureBeside(const QString& mapPath, const QString& filePath);
// A map that no file holds, a network's imported say, written as a PNG
// beside the line file to be saved at `filePath`, under the file's name, or
// a name made free for it.
TPictureBeside WritePictureBeside(const QImage& picture, const QString& filePath);

}  // namespace Mivel

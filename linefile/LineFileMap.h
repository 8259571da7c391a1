#pragma once

#include "files/RegularFile.h"
#include "line/LineFileLimits.h"
#include "linefile/JsonFields.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSize>

#include <memory>
#include <optional>
#include <string>

namespace Mivel {

// Where the picture `map` names, as seen from the line file at
// `lineFilePath`: in the line file's folder, or at `map` if it is absolute.
std::string ResolveMapPath(const std::string& lineFilePath, const std::string& map);

// A map picture, open and of a known size, decoded only once the rest of the
// line file is found sound. Problems are added under the field "map".
class TMapPicture {
public:
    // Nothing, and the problem added, when the picture cannot be opened, is
    // not a picture, or is too large. Its size is checked before it is
    // decoded, wherever its format tells it beforehand.
    static std::unique_ptr<TMapPicture> Open(const std::string& path, TProblemList& problems);

    QSize Size() const { return PictureSize; }

    // The picture in RGB32, anything transparent in it laid over white; or
    // nothing, and the problem added.
    std::optional<QImage> Decode(TProblemList& problems);

private:
    explicit TMapPicture(const std::string& path);
    // Reads the pixels, or gives a null image and adds the problem.
    QImage Read(TProblemList& problems);

    std::string Path;
    TRegularFile File;
    QFile Device;
    QImageReader Reader;
    QSize PictureSize;
    QImage Pixels;  // read already when the format did not tell its size beforehand
};

// A plain white background.
QImage PlainMap(QSize size);

}  // namespace Mivel

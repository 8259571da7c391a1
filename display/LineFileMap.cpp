/*
 * Finds the picture a line file names and loads it as an opaque RGB32 image. Loading opens the
 * file, checks the declared size, decodes, checks the size again and flattens transparency over
 * white. The first step to fail adds one problem and ends the load with no image.
 */
#include "LineFileMap.h"

#include "RegularFile.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>

namespace {

// Enough for the largest map at four bytes a pixel, in the reader's MiB.
constexpr int AllocationLimitMiB = (MaxMapSide / 1024) * (MaxMapSide / 1024) * 4;

const char* const MapField = "map";

void AddTooLarge(const std::string& path, QSize size, TProblemList& problems)
{
    problems.Add(TLineFileProblemKind::MapTooLarge, MapField,
                 {path, std::to_string(size.width()), std::to_string(size.height()), std::to_string(MaxMapSide)});
}

bool Fits(QSize size)
{
    // The limit itself is allowed: a side of 16384 fits, 16385 does not.
    return size.width() <= MaxMapSide && size.height() <= MaxMapSide;
}

// The reader's limit is the whole program's: raised for one picture, then
// put back.
QImage ReadWithinLimit(QImageReader& reader)
{
    const int previous = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(AllocationLimitMiB);
    QImage image = reader.read();
    QImageReader::setAllocationLimit(previous);
    return image;
}

QImage Opaque(const QImage& image)
{
    // With no alpha there is nothing to blend, so a change of format is enough.
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    QImage opaque = PlainMap(image.size());
    QPainter painter(&opaque);
    painter.drawImage(0, 0, image);
    return opaque;
}

}  // namespace

std::string ResolveMapPath(const std::string& lineFilePath, const std::string& map)
{
    if (!map.empty() && map.front() == '/')
        return map;
    // From "maps/a.json", "b.png" becomes "maps/b.png"; with no slash in the line file's path the
    // name stays relative to the working directory.
    const std::size_t slash = lineFilePath.rfind('/');
    return slash == std::string::npos ? map : lineFilePath.substr(0, slash + 1) + map;
}

std::optional<QImage> LoadMapPicture(const std::string& path, TProblemList& problems)
{
    const TRegularFile file(path);
    if (!file.IsOpen()) {
        problems.Add(TLineFileProblemKind::MapCannotRead, MapField, {path, file.Error()});
        return std::nullopt;
    }
    // The device borrows the descriptor and leaves it open on closing; `file` is declared first
    // and so outlives both device and reader.
    QFile device;
    if (!device.open(file.Descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
        problems.Add(TLineFileProblemKind::MapCannotRead, MapField, {path, device.errorString().toStdString()});
        return std::nullopt;
    }
    QImageReader reader(&device);
    // Most formats tell their size before any pixel is decoded.
    const QSize declared = reader.size();
    // An invalid size means the format did not tell it; such a picture goes on to be decoded under
    // the allocation limit.
    if (declared.isValid() && !Fits(declared)) {
        AddTooLarge(path, declared, problems);
        return std::nullopt;
    }
    const QImage image = ReadWithinLimit(reader);
    if (image.isNull()) {
        problems.Add(TLineFileProblemKind::MapNotPicture, MapField, {path, reader.errorString().toStdString()});
        return std::nullopt;
    }
    // Needed for pictures whose size was not known before decoding.
    if (!Fits(image.size())) {
        AddTooLarge(path, image.size(), problems);
        return std::nullopt;
    }
    return Opaque(image);
}

QImage PlainMap(QSize size)
{
    // A new QImage's pixels are uninitialised until filled.
    QImage map(size, QImage::Format_RGB32);
    map.fill(Qt::white);
    return map;
}

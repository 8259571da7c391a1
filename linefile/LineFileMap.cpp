/*
 * Finds, opens and decodes the map picture in two stages, so that a picture whose header tells its
 * size can be refused before its pixels are read. Open checks the size, and Decode later reads the
 * pixels and gives them without transparency. A format that tells no size is read at once in Open,
 * and Pixels keeps the result for Decode. Failures are added to the problem list under the field
 * "map".
 */
#include "linefile/LineFileMap.h"

#include <QPainter>

namespace Mivel {

namespace {

// Enough for the largest map at four bytes a pixel, in the reader's MiB.
constexpr int AllocationLimitMiB = (MaxMapSide / 1024) * (MaxMapSide / 1024) * 4;

const char* const MapField = "map";

bool Fits(QSize size)
{
    return size.width() <= MaxMapSide && size.height() <= MaxMapSide;
}

void AddTooLarge(const std::string& path, QSize size, TProblemList& problems)
{
    problems.Add(TLineFileProblemKind::MapTooLarge, MapField,
                 {path, std::to_string(size.width()), std::to_string(size.height()), std::to_string(MaxMapSide)});
}

QImage Opaque(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    // Painting over a white picture blends half-transparent pixels with white; a plain format
    // conversion would not.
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
    // The slash is kept: "maps/a.json" with "b.png" gives "maps/b.png". Without a slash the name
    // stays as it is.
    const std::size_t slash = lineFilePath.rfind('/');
    return slash == std::string::npos ? map : lineFilePath.substr(0, slash + 1) + map;
}

TMapPicture::TMapPicture(const std::string& path) : Path(path), File(path) {}

std::unique_ptr<TMapPicture> TMapPicture::Open(const std::string& path, TProblemList& problems)
{
    std::unique_ptr<TMapPicture> picture(new TMapPicture(path));
    if (!picture->File.IsOpen()) {
        problems.Add(TLineFileProblemKind::MapCannotRead, MapField, {path, picture->File.Error()});
        return nullptr;
    }
    // Device borrows the descriptor from File, and DontCloseHandle keeps it from closing what it
    // does not own.
    if (!picture->Device.open(picture->File.Descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
        problems.Add(TLineFileProblemKind::MapCannotRead, MapField, {path, picture->Device.errorString().toStdString()});
        return nullptr;
    }
    picture->Reader.setDevice(&picture->Device);
    picture->PictureSize = picture->Reader.size();
    if (!picture->PictureSize.isValid()) {
        picture->Pixels = picture->Read(problems);
        if (picture->Pixels.isNull())
            return nullptr;
        picture->PictureSize = picture->Pixels.size();
    }
    if (!Fits(picture->PictureSize)) {
        AddTooLarge(path, picture->PictureSize, problems);
        return nullptr;
    }
    return picture;
}

std::optional<QImage> TMapPicture::Decode(TProblemList& problems)
{
    // Pixels is already filled when Open had to read the picture for its size.
    if (Pixels.isNull())
        Pixels = Read(problems);
    if (Pixels.isNull())
        return std::nullopt;
    // Should the pixels not be the size the header told.
    if (!Fits(Pixels.size())) {
        AddTooLarge(Path, Pixels.size(), problems);
        return std::nullopt;
    }
    return Opaque(Pixels);
}

QImage TMapPicture::Read(TProblemList& problems)
{
    // The reader's limit is the whole program's: Raised once, the first time
    // a map is read, and never put back, so that no other read going on at
    // the time sees it change under it.
    [[maybe_unused]] static const bool Raised = [] {
        // A limit of 0 means none in Qt, so it is left alone, as is one that is already high
        // enough.
        if (const int limit = QImageReader::allocationLimit(); limit != 0 && limit < AllocationLimitMiB)
            QImageReader::setAllocationLimit(AllocationLimitMiB);
        return true;
    }();
    QImage image = Reader.read();
    if (image.isNull())
        problems.Add(TLineFileProblemKind::MapNotPicture, MapField, {Path, Reader.errorString().toStdString()});
    return image;
}

QImage PlainMap(QSize size)
{
    QImage map(size, QImage::Format_RGB32);
    map.fill(Qt::white);
    return map;
}

}  // namespace Mivel

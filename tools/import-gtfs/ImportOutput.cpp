/*
 * Derives the map's path from the line file's and writes both files. The picture is encoded and
 * both temporary files are opened and filled before either is committed, so a failure up to that
 * point leaves whatever stood at the two paths as it was.
 */
#include "tools/import-gtfs/ImportOutput.h"

#include "linefile/LineFileWriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

namespace Mivel {

namespace {

struct TTexts {
    Q_DECLARE_TR_FUNCTIONS(ImportOutput)
};

QString CannotWrite(const QString& path, const QString& reason)
{
    return TTexts::tr("\"%1\" cannot be written: %2.").arg(path, reason);
}

bool WriteAll(QSaveFile& file, const QByteArray& bytes)
{
    // write() returns -1 on an error, so a failed write and a short one both count as failures.
    return file.write(bytes) == bytes.size();
}

}  // namespace

TImportPaths ImportPaths(const QString& lineFile)
{
    QString stem = lineFile;
    // The longer ending is tried first: "net.mivel.json" gives "net-map.png", where ".json" alone
    // would leave "net.mivel-map.png".
    for (const QLatin1String ending : {QLatin1String(".mivel.json"), QLatin1String(".json")}) {
        if (stem.endsWith(ending)) {
            stem.chop(ending.size());
            break;
        }
    }
    return {lineFile, stem + QStringLiteral("-map.png")};
}

QString WriteImport(TLineFile file, const QImage& map, const TImportPaths& paths)
{
    // Set before the text is made from `file`, which is a copy, so the caller's line file keeps
    // its own path.
    file.MapPath = paths.Map.toStdString();
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !map.save(&buffer, "PNG"))
        return CannotWrite(paths.Map, TTexts::tr("the picture cannot be encoded"));
    const QByteArray text = LineFileText(file, paths.LineFile);

    QSaveFile mapFile(paths.Map);
    QSaveFile lineFile(paths.LineFile);
    if (!mapFile.open(QIODevice::WriteOnly))
        return CannotWrite(paths.Map, mapFile.errorString());
    if (!lineFile.open(QIODevice::WriteOnly))
        return CannotWrite(paths.LineFile, lineFile.errorString());
    if (!WriteAll(mapFile, png))
        return CannotWrite(paths.Map, mapFile.errorString());
    if (!WriteAll(lineFile, text))
        return CannotWrite(paths.LineFile, lineFile.errorString());
    // The map first: a line file is never left naming a map not there.
    const bool mapExisted = QFile::exists(paths.Map);
    if (!mapFile.commit())
        return CannotWrite(paths.Map, mapFile.errorString());
    // The new map is removed only where there was none before; an earlier line file may still name
    // one that was there.
    if (!lineFile.commit()) {
        if (!mapExisted)
            QFile::remove(paths.Map);
        return CannotWrite(paths.LineFile, lineFile.errorString());
    }
    return {};
}

}  // namespace Mivel

/*
 * Settles which picture path a line file will name, copying the picture only when it lies outside
 * the file's folder. Numbered names are tried in turn until one is free or already holds the same
 * bytes, so saving again reuses the earlier copy. A failed copy comes back as an error with an
 * empty path.
 */
#include "app/editor/PictureBeside.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Mivel {

namespace {

bool SameContent(const QString& a, const QString& b)
{
    QFile first(a);
    QFile second(b);
    // Differing sizes settle it without reading. A file that cannot be opened counts as different,
    // so the caller moves on to another name.
    if (first.size() != second.size() || !first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 Chunk = 1 << 20;
    while (!first.atEnd())
        if (first.read(Chunk) != second.read(Chunk))
            return false;
    return true;
}

}  // namespace

TPictureBeside PictureBeside(const QString& mapPath, const QString& filePath)
{
    if (mapPath.isEmpty())
        return {};
    const QString folder = QDir::cleanPath(QFileInfo(filePath).absolutePath());
    const QFileInfo map(QDir::cleanPath(QFileInfo(mapPath).absoluteFilePath()));
    // The added slash keeps a folder /maps from matching /maps2/a.png.
    if (map.absoluteFilePath().startsWith(folder + QLatin1Char('/')))
        return {map.absoluteFilePath(), {}};
    const QString base = map.completeBaseName();
    const QString suffix = map.suffix().isEmpty() ? QString() : QLatin1Char('.') + map.suffix();
    // For city.png the names tried are city.png, city-2.png, city-3.png.
    for (int n = 1;; ++n) {
        const QString name = n == 1 ? base + suffix : QStringLiteral("%1-%2%3").arg(base).arg(n).arg(suffix);
        const QString target = folder + QLatin1Char('/') + name;
        if (QFileInfo::exists(target)) {
            if (SameContent(map.absoluteFilePath(), target))
                return {target, {}};
            continue;
        }
        // A copy is written whole under a temporary name, then renamed.
        QFile source(map.absoluteFilePath());
        if (!source.copy(target))
            return {{},
                    QCoreApplication::translate("PictureBeside", "the map picture could not be copied to %1: %2")
                        .arg(target, source.errorString())};
        return {target, {}};
    }
}

}  // namespace Mivel

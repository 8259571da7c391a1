/*
 * Finds or makes a picture file that a line file can name, and answers with its path or an error
 * text. PictureBeside serves a picture already on disk and WritePictureBeside one held in memory.
 * Both take their target from FreeName, so that a different file already there keeps its name; the
 * first also accepts an equal copy, found by SameContent, while the second takes only a name that
 * no file has.
 */
#include "app/editor/PictureBeside.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace Mivel {

namespace {

// Compares sizes first, so files of different length are told apart without being read. A file
// that cannot be opened counts as different, and FreeName then tries the next name.
bool SameContent(const QString& a, const QString& b)
{
    QFile first(a);
    QFile second(b);
    if (first.size() != second.size() || !first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 Chunk = 1 << 20;
    while (!first.atEnd())
        if (first.read(Chunk) != second.read(Chunk))
            return false;
    return true;
}

// The first of `base` + `suffix`, `base`-2 + `suffix` … in `folder` that no
// file has, or that holds what `holds` accepts.
template <typename THolds>
QString FreeName(const QString& folder, const QString& base, const QString& suffix, THolds holds)
{
    for (int n = 1;; ++n) {
        const QString name = n == 1 ? base + suffix : QStringLiteral("%1-%2%3").arg(base).arg(n).arg(suffix);
        const QString target = folder + QLatin1Char('/') + name;
        if (!QFileInfo::exists(target) || holds(target))
            return target;
    }
}

}  // namespace

TPictureBeside PictureBeside(const QString& mapPath, const QString& filePath)
{
    if (mapPath.isEmpty())
        return {};
    const QString folder = QDir::cleanPath(QFileInfo(filePath).absolutePath());
    const QFileInfo map(QDir::cleanPath(QFileInfo(mapPath).absoluteFilePath()));
    // The slash keeps a sibling folder out: with the folder /a/net, /a/net-old/map.png does not
    // match but /a/net/img/map.png does.
    if (map.absoluteFilePath().startsWith(folder + QLatin1Char('/')))
        return {map.absoluteFilePath(), {}};
    const QString suffix = map.suffix().isEmpty() ? QString() : QLatin1Char('.') + map.suffix();
    const QString target = FreeName(folder, map.completeBaseName(), suffix,
                                    [&](const QString& there) { return SameContent(map.absoluteFilePath(), there); });
    // A target that exists is one whose content matched, so it is named as it stands.
    if (QFileInfo::exists(target))
        return {target, {}};
    // A copy is written whole under a temporary name, then renamed.
    QFile source(map.absoluteFilePath());
    if (!source.copy(target))
        return {{},
                QCoreApplication::translate("PictureBeside", "the map picture could not be copied to %1: %2")
                    .arg(target, source.errorString())};
    return {target, {}};
}

TPictureBeside WritePictureBeside(const QImage& picture, const QString& filePath)
{
    const QFileInfo file(filePath);
    QString base = file.fileName();
    // The longer ending comes first: city.mivel.json gives city and so city-map.png, where .json
    // alone would leave city.mivel.
    for (const QLatin1String ending : {QLatin1String(".mivel.json"), QLatin1String(".json")})
        if (base.endsWith(ending, Qt::CaseInsensitive)) {
            base.chop(ending.size());
            break;
        }
    const QString target = FreeName(QDir::cleanPath(file.absolutePath()), base + QStringLiteral("-map"),
                                    QStringLiteral(".png"), [](const QString&) { return false; });
    QSaveFile out(target);
    // QSaveFile puts the target in place only at commit, so a failed save leaves no half-written
    // picture under that name.
    if (!out.open(QIODevice::WriteOnly) || !picture.save(&out, "PNG") || !out.commit())
        return {{},
                QCoreApplication::translate("PictureBeside", "the map picture could not be written to %1: %2")
                    .arg(target, out.errorString())};
    return {target, {}};
}

}  // namespace Mivel

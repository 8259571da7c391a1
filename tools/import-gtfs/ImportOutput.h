#pragma once

#include "line/LineFile.h"

#include <QImage>
#include <QString>

namespace Mivel {

// Where an import is written: the line file, and its map beside it,
// OUT-map.png for OUT.mivel.json (or OUT.json, or OUT).
struct TImportPaths {
    QString LineFile;
    QString Map;
};

TImportPaths ImportPaths(const QString& lineFile);

// Writes the map picture and the line file, which names it, each under a
// temporary name put in place once whole: a failure leaves neither
// half-written. Empty when both are written; else one line that names the
// file and why it could not be written.
QString WriteImport(TLineFile file, const QImage& map, const TImportPaths& paths);

}  // namespace Mivel

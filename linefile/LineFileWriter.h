#pragma once

#include "line/LineFile.h"

#include <QByteArray>
#include <QString>

namespace Mivel {

// A line file's text: every field written, defaults too, in the order
// line-files.md gives them, indented; every number as short as reads back
// to the same double. The map is the picture at `file.MapPath`, written
// relative to `path`'s folder where it lies in it or below, else as an
// absolute path; or, without a picture, the size of a plain background.
// Fields the reader did not know follow the known ones of their object.
QByteArray LineFileText(const TLineFile& file, const QString& path);

// Saves `file` at `path` through a temporary file put in its place once
// whole, so that a failed save leaves any old file as it was. Empty when
// saved; else the reason it was not.
QString SaveLineFile(const TLineFile& file, const QString& path);

}  // namespace Mivel
